// The client's side of a proxy handshake. It holds no connection: its caller carries the bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vorn::NetWork {

enum class ProxyType { PROXY_SOCKS4 = 0, PROXY_SOCKS5 = 1, PROXY_HTTP = 2 };

struct ProxyInfo {
    ProxyType mProxyType = ProxyType::PROXY_SOCKS4;
    std::string mProxyHost;
    uint16_t mProxyPort = 0;
    std::string mProxyUser;
    std::string mProxyPass;
};

class CNetProxy {
public:
    static constexpr size_t kBufferSize = 2048;

    static constexpr int kFinished = 0;
    static constexpr int kRefused = -1;
    // No bytes, or more than the buffer holds.
    static constexpr int kBadReply = -2;
    static constexpr int kIncomplete = -3;
    // Required, refused, or too long to be sent.
    static constexpr int kBadCredentials = -4;
    static constexpr int kUnreachable = -5;
    // Missing, too long, or with a character that would end it early.
    static constexpr int kBadHost = -6;
    static constexpr int kUnknownType = -7;

    // Starts over. An empty user means no authentication.
    void Initialize(ProxyType type, std::string_view strDestHost, uint16_t nDestPort,
                    std::string_view strAuthUser = {}, std::string_view strAuthPwd = {});

    // Call it first with nothing, then with each piece of the proxy's reply. A positive answer is the
    // number of bytes at the start of the buffer to be sent; any other is one of the codes above.
    int MakePacket(std::string_view lpszReturnBuf = {});
    std::span<const char, kBufferSize> GetPacketBuff() const { return m_szProxyBuff; }

private:
    enum class Step { Start, FirstReply, AuthenticationReply, ConnectReply, Finished };

    int Begin();
    int BeginSocks5();
    int BeginHttp();
    int HearSocks4(std::string_view piece);
    int HearSocks5(std::string_view piece);
    int HearHttp(std::string_view piece);

    // True once that many bytes of the reply are in the buffer.
    bool Collect(std::string_view piece, size_t expected);
    int Emit(const std::string& request, Step next);
    int Finish() { return Emit({}, Step::Finished); }
    std::string PortBytes() const;

    ProxyType m_lProxyType = ProxyType::PROXY_SOCKS4;
    Step m_lProxyState = Step::Start;
    std::string m_szAuthUser, m_szAuthPwd;
    std::string m_szDestHost;
    std::array<char, kBufferSize> m_szProxyBuff{};
    size_t m_lBuffPos = 0;
    uint16_t m_nDestPort = 0;
};

}  // namespace Vorn::NetWork
