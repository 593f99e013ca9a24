#include "net/tcp/Receiver.h"

#include "net/tcp/BufferHelp.h"
#include "net/tcp/PacketHandler.h"
#include "net/tcp/TcpConnection.h"
#include "net/tcp/TcpLink.h"
#include "support/EngineTest.h"
#include "support/LoginServer.h"

using namespace Qv::Kernal;

namespace {

// Counts the frames that it is given, and closes the link at the first, as a quit or a disconnect would.
class ClosingCodec : public IPacketHandler {
public:
    explicit ClosingCodec(TcpLink& link) : mLink(link) {}

    int GetHeaderLength() const override { return 2; }
    int HandlerSend(const Packet&, std::string&) const override { return 0; }
    int ParseRecvHeaderLength(std::string_view data, size_t offset) const override {
        return BufferHelp(data.substr(offset, kPrefixLength)).ReadInt();
    }
    std::optional<Packet> HandlerRecv(std::string_view) const override {
        if (++mDecoded == 1) mLink.Close();
        return std::nullopt;
    }

    int Decoded() const { return mDecoded; }

private:
    TcpLink& mLink;
    mutable int mDecoded = 0;
};

using ReceiverTest = EngineTest;

TEST_F(ReceiverTest, NoFrameIsDecodedOnceTheLinkIsClosed) {
    LoginServer server;
    server.Listen();
    TcpConnection connection(NetType::Login);
    TcpLink link(connection);
    link.GetSocket().Connect({LoginServer::kHost}, static_cast<uint16_t>(server.Port()));

    // All of them in the first read, as a burst arrives.
    BufferHelp frames;
    for (int i = 0; i < 1000; ++i) {
        frames.WriteInt(8);
        frames.WriteInt(i);
    }
    server.Send(frames.ToArray());
    ASSERT_EQ(server.Unsent(), 0u);

    const ClosingCodec codec(link);
    Receiver(link, codec).ReceiverFunc();
    EXPECT_EQ(codec.Decoded(), 1);
}

}  // namespace
