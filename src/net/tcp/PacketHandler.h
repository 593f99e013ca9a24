// Turns a packet into a wire frame and a wire frame into a packet. All numbers are little-endian.
//
//   wire frame      int32 length of the whole, then the plain frame's Base64 text under DES
//   client's plain  int32 length, server id, server kind, player id, 0, 0; then as the server's
//   server's plain  int32 length, int16 main command, int16 sub command, body
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/tcp/Packet.h"
#include "net/tcp/PacketParseHandler.h"

namespace Qv::Kernal {

// Holds no state, so that any number of workers may share it.
class IPacketHandler {
public:
    static constexpr int kPrefixLength = 4;

    virtual ~IPacketHandler() = default;

    virtual int GetHeaderLength() const = 0;
    // Replaces `buf` with the wire frame and answers its length.
    virtual int HandlerSend(const Packet& packet, std::string& buf) const = 0;
    virtual int ParseRecvHeaderLength(std::string_view data, size_t offset) const = 0;
    // Takes one whole wire frame. Throws when it cannot be deciphered or lacks its header, after which the
    // stream is not to be trusted; a bad body is only logged, and gives no packet.
    virtual std::optional<Packet> HandlerRecv(std::string_view data) const = 0;
};

class PacketHandler : public IPacketHandler {
public:
    // Asked for every frame, on the worker's thread: the key may be set after the codec is made.
    using KeySource = std::function<std::string()>;

    PacketHandler(std::shared_ptr<const IPacketParseHandler> parseHandler, KeySource key)
        : mPacketParseHandler(std::move(parseHandler)), mKey(std::move(key)) {}

    int GetHeaderLength() const override { return 2; }
    int HandlerSend(const Packet& packet, std::string& buf) const override;
    int ParseRecvHeaderLength(std::string_view data, size_t offset) const override;
    std::optional<Packet> HandlerRecv(std::string_view data) const override;

    // What `HandlerRecv` does once the cipher is off.
    std::optional<Packet> DecodePlain(std::string_view plain) const;

private:
    std::shared_ptr<const IPacketParseHandler> mPacketParseHandler;
    KeySource mKey;
};

}  // namespace Qv::Kernal
