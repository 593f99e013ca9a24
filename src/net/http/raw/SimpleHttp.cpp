#include "net/http/raw/SimpleHttp.h"

#include <array>

#include "engine/io/WebTransfer.h"
#include "net/http/WebForm.h"
#include "net/http/raw/CAsyncTcpClient.h"
#include "util/LogMgr.h"

using namespace engine;

namespace Vorn::NetWork {
namespace {

constexpr size_t kLongestGetUrl = 2048;
constexpr size_t kPieceSize = 10'240;
constexpr size_t kReplyLimit = 1'048'576;
constexpr int kMostRedirects = 8;
constexpr int kFound = 302;

Url Require(std::optional<Url> url) {
    if (!url) throw std::runtime_error("not an HTTP address");
    return std::move(*url);
}

// Stops once the limit is passed.
std::string ReadReply(Socket& socket) {
    std::string bytes;
    std::array<char, kPieceSize> piece;
    while (bytes.size() <= kReplyLimit) {
        const size_t count = socket.Read(piece);
        if (count == 0) break;
        bytes.append(piece.data(), count);
    }
    return bytes;
}

}  // namespace

void SimpleHttp::Visit(const std::string& url, std::stop_token shutdown) {
    const std::stop_callback canceller(shutdown, [this] { CancelRequest(); });
    Url target = Require(Url::Parse(url));
    for (int redirects = 0;; ++redirects) {
        if (mCancel.stop_requested()) throw std::runtime_error("user cancelled http request.");
        std::optional<RawReply> reply = target.secure ? ExchangeSecurely(target) : Exchange(target);
        if (!reply) return;

        StatusCode = reply->status;
        responseHeaders = reply->headers;
        const auto location = reply->Header("Location");
        if (StatusCode != kFound || !location) {
            m_sBytes = std::move(reply->body);
            break;
        }
        if (redirects == kMostRedirects) throw std::runtime_error("too many redirects");
        target = Require(Url::Parse(*location, target.text));
        m_strHost.reset();
    }
    if (StatusCode / 100 != 2) throw std::runtime_error(fmt::format("Error StatusCode {}", StatusCode));
}

std::string SimpleHttp::Report(const std::string& message) const {
    LogMgr::Ins().LogInfo("syncVisit: excpet=" + message);
    return "Exception: " + message;
}

std::optional<SimpleHttp::Body> SimpleHttp::BodyFor(const Url& url) const {
    if (SendData) return Body{kByteBodyType, *SendData};
    if (!url.query.empty() && url.text.size() > kLongestGetUrl) return Body{WebForm::kContentType, url.query};
    return std::nullopt;
}

std::string SimpleHttp::makeReqStr(const Url& url, const std::optional<Body>& body) const {
    const std::string host = m_strHost.value_or(url.host);
    if (host.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("not a host name");

    std::string head = (body ? "POST " : "GET ") + url.path;
    if (!body && !url.query.empty()) head += '?' + url.query;
    head += fmt::format(
        " HTTP/1.1\r\n"
        "Accept: */*\r\n"
        "Accept-Language: zh-CN\r\n"
        "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n"
        "Host: {}\r\n",
        host);
    if (body)
        head +=
            fmt::format("Content-Length: {}\r\nContent-Type: {}\r\n", body->bytes.size(), body->contentType);
    return head + fmt::format("Connection: {}\r\n\r\n", KeepAlive ? "keep-alive" : "close");
}

std::optional<RawReply> SimpleHttp::Exchange(const Url& url) const {
    const std::optional<Body> body = BodyFor(url);
    const std::string head = makeReqStr(url, body);
    const std::string host = url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;

    Socket socket;
    const std::stop_callback closer(mCancel.get_token(), [&] { socket.Close(); });
    CAsyncTcpClient::Connect(socket, host, url.port, m_iConnectTimeOut * 1000);
    socket.Write(head);
    for (size_t sent = 0; body && sent < body->bytes.size(); sent += kPieceSize) {
        socket.Write(body->bytes.substr(sent, kPieceSize));
    }

    const std::string bytes = ReadReply(socket);
    if (bytes.empty()) return std::nullopt;
    return RawReply::Parse(bytes, bytes.size() > kReplyLimit);
}

// A redirect or a resend may lead to HTTPS, which must never be spoken to in the clear.
RawReply SimpleHttp::ExchangeSecurely(const Url& url) const {
    WebCall call{.url = url.text, .mostBytes = kReplyLimit};
    if (const std::optional<Body> body = BodyFor(url)) {
        call.url = url.text.substr(0, url.text.find('?'));
        call.upload = {body->contentType, std::string(body->bytes)};
    }
    WebReply reply = Transfer(call, mCancel.get_token());
    if (reply.status == 0) throw std::runtime_error(reply.error);
    return {.status = reply.status, .body = std::move(reply.body)};
}

}  // namespace Vorn::NetWork
