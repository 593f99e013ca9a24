// The job that connects the socket of an attempt.
#pragma once

#include <string>

namespace Qv::Kernal {

class TcpLink;

class Connector {
public:
    // A failure sets the state to ConnectedFailed. Success sets nothing: the main thread sees the socket.
    static void ConnectorFunc(TcpLink& link, const std::string& host, int port);
};

}  // namespace Qv::Kernal
