#include "net/tcp/Receiver.h"

#include "net/tcp/MessageLog.h"
#include "net/tcp/PacketDispatcherHandler.h"
#include "net/tcp/PacketHandler.h"
#include "net/tcp/TcpConnection.h"
#include "net/tcp/TcpLink.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {

Receiver::Receiver(TcpLink& link, const IPacketHandler& codec)
    : mLink(link), mCodec(codec), mRecvBuffer(TcpConnection::BUFFER_SIZE), mFrames(codec) {}

void Receiver::ReceiverFunc() {
    try {
        while (mLink.GetSocket().IsOpen()) {
            // A backlog this long holds a whole frame. Receiving more would let a flood grow it without end.
            if (mFrames.Backlog() < FrameCutter::kLongestFrame) Receive();
            CutFrames();
        }
    } catch (const std::exception& error) {
        mLink.WithConnection([&](TcpConnection& connection) {
            LogMgr::Ins().LogError("网络错误");
            connection.GetNetHandler()->OnException("Receiver", error);
        });
    }
    mLink.Close();
}

void Receiver::Receive() {
    // Nor may a flood grow the queues: a buffer's worth ahead of the main thread, the peer has to wait.
    if (mLead >= mRecvBuffer.size()) {
        mLink.GetDispatchedEvent().Wait();
        mLead = 0;
    }

    const size_t count = mLink.GetSocket().Read(mRecvBuffer);
    if (count == 0) {
        LogMgr::Ins().LogError("网络错误1");
        throw std::runtime_error("Receive count = 0");
    }
    mLink.WithConnection([&](TcpConnection& connection) {
        PostToMessageLog(fmt::format("Recv->[Count={}]", count));
        connection.AddRecvBytes(static_cast<int>(count));
    });
    mFrames.Append({mRecvBuffer.data(), count});
    mLead += count;
}

void Receiver::CutFrames() {
    // A buffer's worth of small frames takes long to decode. Once the link is closed nobody wants them, and
    // the game may be quitting under the job.
    while (mLink.GetSocket().IsOpen()) {
        const std::optional<std::string_view> frame = mFrames.Next();
        if (!frame) return;
        Decode(*frame);
    }
}

void Receiver::Decode(std::string_view frame) {
    std::optional<Packet> packet = mCodec.HandlerRecv(frame);
    mLink.WithConnection([&](TcpConnection& connection) {
        if (!packet) return PostToMessageLog("Recv->Parse->[Failed]");

        PostToMessageLog(fmt::format("Recv->Parse->[Success:nCmdSub={}]", packet->nCmdSub));
        if (auto* dispatcher = connection.GetPacketDispatcherHandler()) {
            dispatcher->Add(std::move(*packet));
        } else {
            LogMgr::Ins().LogError("网络错误2");
        }
    });
}

}  // namespace Qv::Kernal
