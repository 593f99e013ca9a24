// The login server's frames. The first byte is 0 for a plain frame, as it is behind the cipher; any other is
// the size of the pieces in which the rest arrives as a stream of wire frames.
#include "fuzz/Fuzzer.h"
#include "net/crypto/FrameCipher.h"
#include "net/tcp/BufferHelp.h"
#include "net/tcp/FrameCutter.h"
#include "net/tcp/PacketHandler.h"
#include "net/tcp/PacketParseHandler.h"
#include "proto/Express.pb.h"
#include "proto/Login.pb.h"
#include "proto/User.pb.h"
#include "util/EpochClock.h"

using namespace Qv::Kernal;
using namespace std::string_literals;

namespace {

// Shared by the codec and the seeds; with two different keys the encrypted seeds would not open.
constexpr auto kKey = "12345678";

// Registers a message type for each pair of main and sub number that the seeds use. A new kind of
// message needs a line here and a seed below.
PacketHandler MakeCodec() {
    const auto types = std::make_shared<PacketParseHandler>();
    types->RegMsgTypeHandler(100, 2102, MessageTypeOf<Platform::Login::MobileReturn2>());
    types->RegMsgTypeHandler(101, 2003, MessageTypeOf<Platform::User::BankerOnListReturn>());
    types->RegMsgTypeHandler(103, 2002, MessageTypeOf<Platform::Express::VoiceReturn>());
    return PacketHandler(types, [] { return kKey; });
}

// Returns the packets read before the first failure: the catch ends the reading but keeps what was
// already collected. The codec is built once and serves all inputs.
std::vector<Packet> Receive(std::string_view input) {
    static const PacketHandler codec = MakeCodec();
    std::vector<Packet> packets;
    const auto keep = [&](std::optional<Packet> packet) {
        if (packet) packets.push_back(std::move(*packet));
    };
    try {
        const size_t piece = TakeByte(input);
        if (piece == 0) keep(codec.DecodePlain(input));
        FrameCutter cutter(codec);
        // The test for a piece above zero keeps out the plain case, whose step of zero would never
        // end the loop.
        for (size_t at = 0; piece > 0 && at < input.size(); at += piece) {
            // substr cuts the last piece short at the input's end. One piece may complete several
            // frames or none, hence the inner loop, which empties the cutter before more bytes are
            // added.
            cutter.Append(input.substr(at, piece));
            while (const auto frame = cutter.Next()) keep(codec.HandlerRecv(*frame));
        }
    } catch (const std::exception&) {
        // The connection would drop here.
    }
    return packets;
}

// A stamp that the clock cannot turn into a time raises std::invalid_argument, which here means
// no; other exceptions pass through.
bool IsDate(int64_t stamp) try {
    EpochClock::Timer(EpochClock::UnixTimeToTime(std::to_string(stamp)), {});
    return true;
} catch (const std::invalid_argument&) {
    return false;
}

// The length written in front counts its own bytes too: a body of 10 gets 10 + kPrefixLength.
std::string WithLength(const std::string& bytes) {
    BufferHelp frame;
    frame.WriteInt(static_cast<int>(bytes.size()) + IPacketHandler::kPrefixLength);
    frame.WriteBytes(bytes);
    return frame.ToArray();
}

// Main number, sub number and body, in that order, under a single length.
std::string Plain(int16_t main, int16_t sub, const std::string& body) {
    BufferHelp message;
    message.WriteShort(main);
    message.WriteShort(sub);
    return WithLength(message.ToArray() + body);
}

}  // namespace

// Each packet overwrites the verdict, so the last one decides, and an input without packets is
// refused. The kind must be asked first, as only a heartbeat's message is read as an int64_t.
bool Feed(std::string_view input) {
    bool accepted = false;
    for (const Packet& packet : Receive(input)) {
        accepted =
            packet.IsHeartbeat() ? IsDate(packet.Msg.As<int64_t>()) : MessageToJson(packet.Msg) != "null";
    }
    return accepted;
}

std::vector<std::string> Seeds() {
    Platform::Login::MobileReturn2 login;
    login.set_sznickname("牡丹");
    Platform::User::BankerOnListReturn bankers;
    bankers.add_nlist()->set_ngold(7);
    Platform::Express::VoiceReturn voice;
    voice.set_data("\x01\xFF");

    std::vector<std::string> seeds;
    // The first byte, 7, is the size of the pieces.
    std::string stream = "\x07";
    for (const std::string& plain :
         {Plain(0, 0, "\x88\x37\x3A\x7F\x9B\x01\0\0"s), Plain(100, 2102, Serialize(login)),
          Plain(101, 2003, Serialize(bankers)), Plain(103, 2002, Serialize(voice))}) {
        seeds.push_back('\0' + plain);
        // The stream grows with each round and is copied into the list: the first such seed holds
        // one frame, the fourth all four. Seven-byte pieces also make frames straddle two calls of
        // Append.
        seeds.push_back(stream += WithLength(FrameCipher::Encrypt(plain, kKey)));
    }
    return seeds;
}
