// The job that reads a connected socket and queues the packets that it finds. Its end closes the link.
#pragma once

#include <string_view>
#include <vector>

#include "net/tcp/FrameCutter.h"

namespace Qv::Kernal {

class TcpLink;

class Receiver {
public:
    Receiver(TcpLink& link, const IPacketHandler& codec);

    void ReceiverFunc();

private:
    void Receive();
    // Every whole frame held, so that none waits for bytes that may be long in coming, until the link closes.
    // The queues stay bounded all the same: the job takes no more than a buffer's worth ahead of the main
    // thread.
    void CutFrames();
    void Decode(std::string_view frame);

    TcpLink& mLink;
    const IPacketHandler& mCodec;
    std::vector<char> mRecvBuffer;
    FrameCutter mFrames;
    // Bytes received since the job last waited for the main thread.
    size_t mLead = 0;
};

}  // namespace Qv::Kernal
