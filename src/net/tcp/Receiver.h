// The job that reads a connected socket and queues the packets that it finds. Its end closes the link.
#pragma once

#include <string_view>
#include <vector>

#include "net/tcp/FrameCutter.h"

namespace Qv::Kernal {

class TcpLink;

class Receiver {
public:
    // So that one burst cannot keep the job from receiving. The rest waits for the next receive.
    static constexpr int kFramesPerPass = 101;

    Receiver(TcpLink& link, const IPacketHandler& codec);

    void ReceiverFunc();

private:
    void Receive();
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
