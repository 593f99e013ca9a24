/*
 * Checks the wire format without a network. PacketHandler turns packets into encrypted frames and
 * back, using the message types registered in mTypes, and FrameCutter splits a byte stream into
 * frames by their length prefix. Two fixed frames from standard tools keep the codec from merely
 * agreeing with itself. The last tests cover message printing and the byte orders of BufferHelp.
 */
#include <gmock/gmock.h>

#include "net/tcp/FrameCutter.h"
#include "net/tcp/PacketHandler.h"
#include "proto/Express.pb.h"
#include "proto/Login.pb.h"
#include "proto/User.pb.h"
#include "support/LogWatch.h"
#include "support/LoginServer.h"

using namespace Qv::Kernal;
using namespace Platform;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    // Two digits make one byte, so the text must have an even length and no separators.
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Neither frame was made by this code: each is a hand-written header and the output of `protoc --encode`,
// put through `base64 -w0 | dd ibs=8 conv=sync | openssl enc -des-ecb -nopad -K 74696c652d6b6579`.
const std::string kRequest = FromHex(
    "5c0000002e9d9cadcdd4cdff3e0b5ef06dbd1383471af787f1404fbf8e87aa1bb25ce14a9ffb34f1ca584d3c0bd3415e"
    "9be0fbe54efbc810f234f4aa003538772a90ddf96e128d8ebbcdc020670c0d12d5668a4109dcfea059927a2c");
const std::string kReply = FromHex(
    "440000008ca105e878c3480af6cf8fefe2c4d7ec07c524bfe47f71cdb9b02138fe173423b8e14b6a8f11b7659ce3b882"
    "4bacd04fc1b2fbcb2d9d467f487413a789669171");

class FrameTest : public testing::Test {
protected:
    LogWatch mLog;
    std::shared_ptr<PacketParseHandler> mTypes = std::make_shared<PacketParseHandler>();
    PacketHandler mCodec{mTypes, [] { return LoginServer::kKey; }};
};

TEST_F(FrameTest, ARequestIsTheBytesOfTheStandardTools) {
    auto login = std::make_shared<Login::UserLoginReq2>();
    login->set_nplayerid(5'000'000'000);
    login->set_szpassword("hunter2");
    login->set_sztimestamp("17");
    login->set_szsign("C0FFEE");
    // sIp is required but not set, and goes out empty.
    std::string wire = "left over";
    // The result is the whole frame's length, prefix included: 92 is the 5c that opens kRequest.
    // The old content of wire must be replaced, not added to.
    EXPECT_EQ(mCodec.HandlerSend({7, SvrType::Login, 42, 100, 1103, MessagePtr(login)}, wire), 92);
    EXPECT_EQ(wire, kRequest);

    // An empty packet is a header of 32 bytes, hence the 0x20 at its start. Base64 makes that 44
    // characters, padding to whole DES blocks 48, and the prefix 52.
    EXPECT_EQ(mCodec.HandlerSend({}, wire), 52);
    EXPECT_EQ(FrameCipher::Decrypt(wire.substr(4), LoginServer::kKey),
              "\x20" + std::string(23, '\0') + "\x08" + std::string(7, '\0'));
}

TEST_F(FrameTest, AReplyOfTheStandardToolsDecodesAndPrintsWithoutItsPassword) {
    mTypes->RegMsgTypeHandler(100, 2100, MessageTypeOf<Login::YoukeReturn2>());
    const Packet packet = mCodec.HandlerRecv(kReply).value();
    EXPECT_EQ(std::pair(packet.nCmdMain, packet.nCmdSub), std::pair(100, 2100));
    EXPECT_EQ(FindMessage<Login::YoukeReturn2>(packet.Msg)->szpassword(), "s3cret");
    EXPECT_EQ(MessageToJson(packet.Msg), R"({"nPlayerId":5000000000,"szPassWord":"***","szNickName":"牡丹",)"
                                         R"("szHeadUrl":"","nGold":-1,"nSex":2,"nChannelCode":0})");
}

TEST_F(FrameTest, AHeartbeatReplyIsItsFirstEightBytesAndCommandsAreSigned) {
    // The eight bytes are read as one little-endian number: 1 in the low half, 2 in the high half.
    // The text after them is ignored.
    const auto beat = mCodec.HandlerRecv(LoginServer::Frame(0, 0, "\x01\0\0\0\x02\0\0\0more"s));
    EXPECT_EQ(beat.value().Msg.As<int64_t>(), 0x2'0000'0001);

    // Commands are signed 16-bit values, so 0xFFFF reads as -1 and 0x8000 as -32768. An
    // unregistered command still gives a packet, with an empty message and a warning.
    const auto unknown = mCodec.HandlerRecv(LoginServer::Frame(0xFFFF, 0x8000, "body"));
    EXPECT_TRUE(unknown.value().Msg.IsEmpty());
    EXPECT_EQ(mLog.Take("没有为[nCmdMain=-1][nCmdSub=-32768]注册"), 1);
}

TEST_F(FrameTest, ABadBodyCostsOnlyItsPacket) {
    mTypes->RegMsgTypeHandler(101, 2002, MessageTypeOf<User::NoticeMsg>());
    // The field claims 0x7f, or 127, bytes and nine follow. The literal is split because the c of
    // cut is a hex digit and would join the escape before it.
    EXPECT_FALSE(mCodec.HandlerRecv(LoginServer::Frame(101, 2002,
                                                       "\x0a\x7f"
                                                       "cut short")));
    EXPECT_FALSE(mCodec.HandlerRecv(LoginServer::Frame(101, 2002, "")));
    EXPECT_EQ(mLog.Take("nCmdMain:101    nCmdSub2002"), 2);
    // A heartbeat needs eight bytes and gets seven.
    EXPECT_FALSE(mCodec.HandlerRecv(LoginServer::Frame(0, 0, "1234567")));
    EXPECT_EQ(mLog.Take("nCmdMain:0    nCmdSub0"), 1);
}

TEST_F(FrameTest, TheFirstClassOfACommandStandsEvenWhenItIsNone) {
    const std::string frame = LoginServer::Frame(101, 2002, "\x0a\x02hi");
    // A null type is a registration too: it holds the command against the later class, and the
    // body is left undecoded without a warning. Only unregistering frees the command.
    mTypes->RegMsgTypeHandler(101, 2002, nullptr);
    mTypes->RegMsgTypeHandler(101, 2002, MessageTypeOf<User::NoticeMsg>());
    EXPECT_TRUE(mCodec.HandlerRecv(frame).value().Msg.IsEmpty());
    EXPECT_THAT(mLog.Lines(), testing::IsEmpty());

    mTypes->UnregMsgTypeHandler(101, 2002);
    mTypes->RegMsgTypeHandler(101, 2002, MessageTypeOf<User::NoticeMsg>());
    EXPECT_TRUE(FindMessage<User::NoticeMsg>(mCodec.HandlerRecv(frame).value().Msg));
}

TEST_F(FrameTest, AStreamIsCutTheSameWhereverItIsSplit) {
    const std::string stream = kReply + kRequest + kReply;
    // Both ends are included, so one of the two pieces is empty at the first and last split, and
    // Append must accept that.
    for (size_t split = 0; split <= stream.size(); ++split) {
        FrameCutter cutter(mCodec);
        // Next hands out views, so the frames are copied into strings that do not depend on the
        // cutter.
        std::vector<std::string> frames;
        for (const std::string& piece : {stream.substr(0, split), stream.substr(split)}) {
            cutter.Append(piece);
            while (const auto frame = cutter.Next()) frames.emplace_back(*frame);
        }
        ASSERT_THAT(frames, ElementsAre(kReply, kRequest, kReply)) << "split at " << split;
    }
}

TEST_F(FrameTest, TheLongestFrameFromTheServerCarriesAMessageOf786418Bytes) {
    // The prefix, DES blocks of 8 bytes, Base64, and 8 bytes of length and commands before the message.
    constexpr size_t kLongestMessage = 786418;
    mTypes->RegMsgTypeHandler(101, 2002, MessageTypeOf<User::NoticeMsg>());
    const auto frameOf = [](size_t messageBytes) {
        User::NoticeMsg notice;
        // A tag and a length of three bytes go before the text.
        notice.set_strmsg(std::string(messageBytes - 4, 'x'));
        EXPECT_EQ(Serialize(notice).size(), messageBytes);
        return LoginServer::Frame(101, 2002, Serialize(notice));
    };

    FrameCutter cutter(mCodec);
    cutter.Append(frameOf(kLongestMessage));
    const std::string_view longest = cutter.Next().value();
    EXPECT_LE(longest.size(), size_t{FrameCutter::kLongestFrame});
    // The view is decoded before the cutter is given more bytes.
    EXPECT_EQ(FindMessage<User::NoticeMsg>(mCodec.HandlerRecv(longest).value().Msg)->strmsg().size(),
              kLongestMessage - 4);

    cutter.Append(frameOf(kLongestMessage + 1));
    EXPECT_THROW(cutter.Next(), std::runtime_error);
}

TEST(MessagesTest, UndeclaredFieldsSurviveAndListsAreFilledAndPrinted) {
    // Field 1 is 5, field 3 is 9 and the undeclared field 2 is 7. It stands last because protobuf
    // writes unknown fields after the known ones, so the output can equal the input.
    const std::string withTagTwo = "\x08\x05\x18\x09\x10\x07";
    Express::FaceReq face;
    Deserialize(withTagTwo, face);
    EXPECT_EQ(face.nfaceid(), 9);
    EXPECT_EQ(Serialize(face), withTagTwo);

    User::BankerOnListReturn bankers;
    // Only the gold is set; the other fields are printed with their defaults.
    bankers.add_nlist()->set_ngold(3);
    EXPECT_EQ(MessageToJson(MessageTypeOf<User::BankerOnListReturn>()(Serialize(bankers))),
              R"({"llBankOkGold":0,"nBankCycleNumber":0,)"
              R"("nList":[{"nPlayerid":0,"nGold":3,"szNickName":"","nStatu":0}]})");
}

TEST(BufferHelpTest, KeepsItsByteOrdersAndEncodings) {
    BufferHelp writer;
    writer.WriteShort(-2);
    writer.WriteFloat(1);
    writer.WriteDouble(2);
    writer.WriteDoubleReverse(2);
    writer.WriteChar(u'牌');
    writer.WriteUniCodeString("a牌cd");
    writer.WriteUtf8String("x\0y"s);
    // Shorts are little-endian and floats big-endian; WriteDouble is little-endian and
    // WriteDoubleReverse big-endian. A char goes out as UTF-8, a Unicode string as UTF-16 with the
    // low byte first, and neither string gets a length or an end mark.
    EXPECT_EQ(writer.ToArray(), FromHex("feff"
                                        "3f800000"
                                        "0000000000000040"
                                        "4000000000000000"
                                        "e7898c"
                                        "61004c7263006400"
                                        "780079"));

    BufferHelp reader(writer.ToArray());
    EXPECT_EQ(reader.ReadShort(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    // These are the bytes of WriteDouble, read as a little-endian integer. ReadDouble expects the
    // big-endian order, so it matches WriteDoubleReverse and not WriteDouble.
    EXPECT_EQ(reader.ReadULong(), 0x4000'0000'0000'0000u);
    EXPECT_EQ(reader.ReadDouble(), 2);
    EXPECT_EQ(reader.ReadChar(), u'牌');
    EXPECT_EQ(reader.ReadUniCodeString(), "a牌cd");
    // Three bytes are left and an int needs four. The failed read must not move the position,
    // since the next line still gets all three; ReadChars then leaves out the zero byte.
    EXPECT_THROW(reader.ReadInt(), std::out_of_range);
    EXPECT_EQ(reader.ReadChars(3), "xy");
}

}  // namespace
