// The job that writes the queued packets to a connected socket. Its end closes the link.
#pragma once

#include <optional>
#include <string>

#include "net/tcp/Packet.h"

namespace Qv::Kernal {

class IPacketHandler;
class TcpLink;

class Sender {
public:
    Sender(TcpLink& link, const IPacketHandler& codec) : mLink(link), mCodec(codec) {}

    void SenderFunc();

private:
    std::optional<Packet> TakeOldest();
    void Send(const Packet& packet);

    TcpLink& mLink;
    const IPacketHandler& mCodec;
    std::string mSendBuffer;
};

}  // namespace Qv::Kernal
