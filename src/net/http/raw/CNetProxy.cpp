#include "net/http/raw/CNetProxy.h"

#include <fmt/core.h>

#include <algorithm>

#include "net/crypto/Base64.h"
#include "util/TextEncoding.h"

namespace Vorn::NetWork {
namespace {

constexpr char kConnect = 1;

constexpr size_t kSocks4Overhead = 10, kSocks4ReplySize = 8;
constexpr char kSocks4Granted = 90, kSocks4Unreachable = 92;

constexpr char kSocks5 = 5, kAuthenticationVersion = 1, kByName = 3;
constexpr char kNoAuthentication = 0, kPassword = 2, kNothingAcceptable = '\xFF';
constexpr size_t kSocks5ShortReplySize = 2, kSocks5ConnectReplySize = 10;
constexpr size_t kLongestCounted = 255;

std::string Counted(const std::string& text) { return static_cast<char>(text.size()) + text; }

}  // namespace

void CNetProxy::Initialize(ProxyType type, std::string_view strDestHost, uint16_t nDestPort,
                           std::string_view strAuthUser, std::string_view strAuthPwd) {
    m_lProxyType = type;
    m_szDestHost = TextEncoding::ToAscii(strDestHost);
    m_nDestPort = nDestPort;
    m_szAuthUser = TextEncoding::ToAscii(strAuthUser);
    m_szAuthPwd = TextEncoding::ToAscii(strAuthPwd);
    m_lProxyState = Step::Start;
    m_lBuffPos = 0;
}

int CNetProxy::MakePacket(std::string_view lpszReturnBuf) {
    if (m_lProxyType < ProxyType::PROXY_SOCKS4 || m_lProxyType > ProxyType::PROXY_HTTP) return kUnknownType;
    if (m_lProxyState == Step::Start) return Begin();
    if (m_lProxyState == Step::Finished) return kFinished;
    if (lpszReturnBuf.empty()) return kBadReply;

    if (m_lProxyType == ProxyType::PROXY_HTTP) return HearHttp(lpszReturnBuf);
    return m_lProxyType == ProxyType::PROXY_SOCKS5 ? HearSocks5(lpszReturnBuf) : HearSocks4(lpszReturnBuf);
}

int CNetProxy::Begin() {
    const auto breaksOff = [](char c) { return c <= ' '; };
    if (m_szDestHost.empty() || std::any_of(m_szDestHost.begin(), m_szDestHost.end(), breaksOff))
        return kBadHost;
    if (m_lProxyType == ProxyType::PROXY_HTTP) return BeginHttp();
    if (m_lProxyType == ProxyType::PROXY_SOCKS5) return BeginSocks5();

    if (m_szDestHost.size() + kSocks4Overhead > kBufferSize) return kBadHost;
    // The address 0.0.0.1 says that a name follows the (empty) user id.
    return Emit(std::string{4, kConnect} + PortBytes() + std::string{0, 0, 0, 1, 0} + m_szDestHost + '\0',
                Step::FirstReply);
}

int CNetProxy::BeginSocks5() {
    if (m_szDestHost.size() > kLongestCounted) return kBadHost;
    if (m_szAuthUser.size() > kLongestCounted || m_szAuthPwd.size() > kLongestCounted) return kBadCredentials;

    std::string methods{kNoAuthentication};
    if (!m_szAuthUser.empty()) methods = {kPassword, kNoAuthentication};
    return Emit(kSocks5 + Counted(methods), Step::FirstReply);
}

int CNetProxy::BeginHttp() {
    const std::string opening =
        fmt::format("CONNECT {0}:{1} HTTP/1.1\r\nHost: {0}:{1}\r\n", m_szDestHost, m_nDestPort);
    std::string closing = "\r\n";
    if (opening.size() + closing.size() > kBufferSize) return kBadHost;

    if (!m_szAuthUser.empty()) {
        closing = fmt::format("Authorization: Basic {0}\r\nProxy-Authorization: Basic {0}\r\n\r\n",
                              Base64::Encode(m_szAuthUser + ':' + m_szAuthPwd));
    }
    if (opening.size() + closing.size() > kBufferSize) return kBadCredentials;
    return Emit(opening + closing, Step::FirstReply);
}

int CNetProxy::HearSocks4(std::string_view piece) {
    if (!Collect(piece, kSocks4ReplySize)) return kIncomplete;
    if (m_szProxyBuff[0] == 0 && m_szProxyBuff[1] == kSocks4Granted) return Finish();
    return m_szProxyBuff[1] == kSocks4Unreachable ? kUnreachable : kRefused;
}

int CNetProxy::HearSocks5(std::string_view piece) {
    const Step step = m_lProxyState;
    if (!Collect(piece, step == Step::ConnectReply ? kSocks5ConnectReplySize : kSocks5ShortReplySize))
        return kIncomplete;

    const char version = m_szProxyBuff[0], answer = m_szProxyBuff[1];
    if (version != (step == Step::AuthenticationReply ? kAuthenticationVersion : kSocks5)) return kRefused;
    if (answer == kNothingAcceptable) return kRefused;

    if (step == Step::ConnectReply) return answer == 0 ? Finish() : kUnreachable;
    if (answer == 0) {
        return Emit(std::string{kSocks5, kConnect, 0, kByName} + Counted(m_szDestHost) + PortBytes(),
                    Step::ConnectReply);
    }
    if (step == Step::AuthenticationReply) return kBadCredentials;
    if (answer != kPassword) return kRefused;
    return Emit(kAuthenticationVersion + Counted(m_szAuthUser) + Counted(m_szAuthPwd),
                Step::AuthenticationReply);
}

int CNetProxy::HearHttp(std::string_view piece) {
    if (m_lBuffPos + piece.size() >= kBufferSize) return kBadReply;
    Collect(piece, kBufferSize);
    m_szProxyBuff[m_lBuffPos] = '\0';

    const std::string_view reply(m_szProxyBuff.data(), m_lBuffPos);
    if (reply.find("\r\n\r\n") == std::string_view::npos) return kIncomplete;
    const size_t blank = reply.find(' ');
    const std::string_view status = blank == std::string_view::npos ? "" : reply.substr(blank + 1, 3);
    if (status == "200") return Finish();
    return status == "407" ? kBadCredentials : kRefused;
}

bool CNetProxy::Collect(std::string_view piece, size_t expected) {
    m_lBuffPos += piece.copy(m_szProxyBuff.data() + m_lBuffPos, expected - m_lBuffPos);
    return m_lBuffPos == expected;
}

int CNetProxy::Emit(const std::string& request, Step next) {
    m_lProxyState = next;
    m_lBuffPos = 0;
    return static_cast<int>(request.copy(m_szProxyBuff.data(), kBufferSize));
}

std::string CNetProxy::PortBytes() const {
    return {static_cast<char>(m_nDestPort >> 8), static_cast<char>(m_nDestPort)};
}

}  // namespace Vorn::NetWork
