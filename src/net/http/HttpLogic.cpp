#include "net/http/HttpLogic.h"

#include "config/Settings.h"
#include "util/Common.h"
#include "util/LogMgr.h"

namespace Vorn::NetWork {
namespace {

constexpr int kTimeoutSeconds = 20;
constexpr int kFramesPerPoll = 3;
constexpr int kFrameCounterWrap = 100'000;

}  // namespace

void HttpLogic::Initialize() {
    const Settings::Gateway& gateway = Settings::Ins().gateway;
    m_pCryptor = CHttpDefCryptor(gateway.signingConstant);
    m_strMainUrl = gateway.MainUrl();
    m_strSlaveUrl = gateway.ResendUrl();
    SetTimeout(kTimeoutSeconds);
}

bool HttpLogic::SendImage(int type, std::string_view image, Callback callback) {
    if (m_strMainUrl.empty()) return false;
    const auto frame = m_pCryptor.EnCrypt(m_pUpperPacker.Pack(image, type));
    if (!frame) return false;

    const int64_t id = getUniqueID();
    HttpRequest request(m_strMainUrl, m_strSlaveUrl, m_pLowerPacker.Pack(*frame, type));
    request.SetUniqueID(id);
    request.SetMsgType(type);
    request.SetTimeOut(m_fDefTimeOut);
    request.Send();
    m_mapRequest.emplace(id, RequestContainer{std::move(request), std::move(callback)});
    return true;
}

std::optional<std::string> HttpLogic::decodeBytes(std::string_view strMsg, int& iType) const {
    auto bytes = m_pLowerPacker.UnPack(strMsg, iType);
    return bytes ? m_pUpperPacker.UnPack(m_pCryptor.DeCrypt(std::move(*bytes)), iType) : std::nullopt;
}

void HttpLogic::Tick() {
    if (m_iLastCheck % kFramesPerPoll == 0) Poll();
    m_iLastCheck = (m_iLastCheck + 1) % kFrameCounterWrap;
}

void HttpLogic::Poll() {
    // Callbacks wait until the walk is over, since they may send.
    std::vector<int64_t> finished, timedOut;
    for (auto& [id, container] : m_mapRequest) {
        HttpRequest& request = container.Request;
        if (!request.IsLoaded()) {
            if (request.IsTimeOut()) timedOut.push_back(id);
        } else if (request.GetError() && request.NeedReSend()) {
            LogMgr::Ins().LogInfo("try failed 1: " + *request.GetError());
            request.ReSend();
        } else {
            finished.push_back(id);
        }
    }

    for (const int64_t id : finished) {
        auto [request, callback] = Take(id);
        int type = 0;
        if (const auto text = request.GetResMsg()) request.SetResBytes(decodeBytes(*text, type));
        Utilities::Common::SafetyInvokeCallBack(callback, request);
    }
    for (const int64_t id : timedOut) {
        auto [request, callback] = Take(id);
        request.CancelRequest();
        Utilities::Common::SafetyInvokeCallBack(callback, request);
    }
}

HttpLogic::RequestContainer HttpLogic::Take(int64_t id) {
    return std::move(m_mapRequest.extract(id).mapped());
}

}  // namespace Vorn::NetWork
