#include "net/tcp/PacketHandler.h"

#include "net/crypto/FrameCipher.h"
#include "net/tcp/BufferHelp.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {
namespace {

// What only the client sends, and what both sides put before the body.
constexpr int kRoutingLength = 24;
constexpr int kCommandLength = 8;

std::string EncodePlain(const Packet& packet) {
    const auto message = packet.Msg.As<MessagePtr>();
    const std::string body = message ? Serialize(*message) : "";
    const int messageLength = kCommandLength + static_cast<int>(body.size());

    BufferHelp plain;
    plain.WriteInt(kRoutingLength + messageLength);
    plain.WriteInt(packet.nSvrId);
    plain.WriteInt(static_cast<int>(packet.SvrType));
    plain.WriteInt(packet.nPlayerId);
    plain.WriteInt(0);
    plain.WriteInt(0);
    plain.WriteInt(messageLength);
    plain.WriteUShort(static_cast<uint16_t>(packet.nCmdMain));
    plain.WriteUShort(static_cast<uint16_t>(packet.nCmdSub));
    plain.WriteBytes(body);
    return plain.ToArray();
}

template <class Step>
auto LoggingFailure(Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        LogMgr::Ins().LogInfo(error.what());
        throw;
    }
}

}  // namespace

int PacketHandler::HandlerSend(const Packet& packet, std::string& buf) const {
    const std::string plain = EncodePlain(packet);
    const std::string cipher = LoggingFailure([&] { return FrameCipher::Encrypt(plain, mKey()); });
    const int length = kPrefixLength + static_cast<int>(cipher.size());

    BufferHelp wire;
    wire.WriteInt(length);
    wire.WriteBytes(cipher);
    buf = wire.ToArray();
    return length;
}

int PacketHandler::ParseRecvHeaderLength(std::string_view data, size_t offset) const {
    return BufferHelp(data.substr(offset, kPrefixLength)).ReadInt();
}

std::optional<Packet> PacketHandler::HandlerRecv(std::string_view data) const {
    const std::string_view cipher = data.substr(kPrefixLength);
    return LoggingFailure([&] { return DecodePlain(FrameCipher::Decrypt(cipher, mKey())); });
}

std::optional<Packet> PacketHandler::DecodePlain(std::string_view plain) const {
    BufferHelp reader(plain);
    reader.ReadInt();
    Packet packet{
        .nCmdMain = reader.ReadShort(), .nCmdSub = reader.ReadShort(), .Now = TimeUtility::LocalNow()};

    try {
        if (packet.IsHeartbeat()) {
            packet.Msg = reader.ReadLong();
        } else if (MessagePtr message = mPacketParseHandler->Parse(packet.nCmdMain, packet.nCmdSub,
                                                                   plain.substr(kCommandLength))) {
            packet.Msg = std::move(message);
        }
        return packet;
    } catch (const std::exception&) {
        LogMgr::Ins().LogError(fmt::format("PacketHandler解析协议出现异常!!!!   nCmdMain:{}    nCmdSub{}",
                                           packet.nCmdMain, packet.nCmdSub));
        return std::nullopt;
    }
}

}  // namespace Qv::Kernal
