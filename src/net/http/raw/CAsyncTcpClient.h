// Resolves a host, picks one of its addresses and connects to it within a time-out. It blocks.
#pragma once

#include <string>

#include "engine/io/Socket.h"

namespace Vorn::NetWork {

// What differs between platforms.
struct AddressPolicy {
    // A host of digits and dots is taken without a look-up.
    bool trustNumericHosts = false;
    // For networks that may have nothing but IPv6.
    bool preferIpV6 = false;
};

class CAsyncTcpClient {
public:
    // Throws on failure; closing the socket from another thread ends the wait.
    static void Connect(engine::Socket& client, const std::string& ip, uint16_t port, int timeoutMSec);

    // After five failed look-ups, answers the host's own text.
    static engine::IpAddress getHostIp(const std::string& ip, AddressPolicy policy = {});
};

}  // namespace Vorn::NetWork
