#include "net/http/SSLHttp.h"

#include "engine/io/WebTransfer.h"
#include "net/http/WebForm.h"
#include "util/LogMgr.h"

namespace Vorn::NetWork {
namespace {

constexpr std::chrono::milliseconds kTimeout{20'000};
// As much as the plain client reads.
constexpr uint64_t kLongestReply = 1'048'576;

}  // namespace

void SSLHttp::Visit(const std::string& url, std::stop_token shutdown) {
    const size_t mark = url.find('?');
    engine::WebCall call{.url = url.substr(0, mark), .timeout = kTimeout, .mostBytes = kLongestReply};
    // A byte body is posted whether or not there is a query.
    if (SendData) {
        call.upload = {kByteBodyType, *SendData};
    } else if (mark != std::string::npos) {
        call.upload = {WebForm::kContentType, url.substr(mark + 1)};
    }

    engine::WebReply reply = engine::Transfer(call, shutdown);
    if (!reply.error.empty()) throw std::runtime_error(reply.error);
    m_sBytes = std::move(reply.body);
}

std::string SSLHttp::Report(const std::string& message) const {
    const std::string error = "SSLHttp.SyncVisit: " + message;
    LogMgr::Ins().LogInfo(error);
    return error;
}

}  // namespace Vorn::NetWork
