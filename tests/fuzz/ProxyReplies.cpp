// A proxy's side of the handshake. The first three bytes are its type and the lengths of the host and the
// credentials; then come the pieces of its replies, each after a byte for its length.
#include "fuzz/Fuzzer.h"
#include "net/http/raw/CNetProxy.h"

using namespace Vorn::NetWork;
using namespace std::string_literals;

namespace {

// Stretches a byte, so that the lengths reach past every limit.
size_t TakeLength(std::string_view& input) {
    const size_t byte = TakeByte(input);
    return byte < 128 ? byte : (byte - 127) * 17;
}

std::string Piece(const std::string& bytes) { return static_cast<char>(bytes.size()) + bytes; }

}  // namespace

bool Feed(std::string_view input) {
    const auto type = static_cast<ProxyType>(TakeByte(input));
    const std::string host(TakeLength(input), 'h'), credential(TakeLength(input), 'c');
    CNetProxy proxy;
    proxy.Initialize(type, host, 443, credential, credential);

    // It goes on after a refusal, as a careless caller would.
    int answer = proxy.MakePacket();
    while (!input.empty()) {
        const size_t length = TakeLength(input);
        const std::string piece(input.substr(0, length));
        input.remove_prefix(piece.size());
        answer = proxy.MakePacket(piece);
        Require(answer >= CNetProxy::kUnknownType && answer <= int{CNetProxy::kBufferSize},
                "the answer is a code or a count of bytes in the buffer");
    }
    return answer == CNetProxy::kFinished;
}

std::vector<std::string> Seeds() {
    return {"\0\x09\0"s + Piece("\0\x5A\0"s) + Piece("\0\0\0\0\0"s),
            "\x01\x09\x04" + Piece("\x05\x02") + Piece("\x01\0"s) + Piece("\x05\0\0\x01\0\0\0\0\0\0"s),
            "\x02\x09\x04" + Piece("HTTP/1.1 200 OK\r") + Piece("\n\r\n")};
}
