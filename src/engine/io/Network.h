// Name look-up and the device's network interfaces. Safe from any thread.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct IpAddress {
    enum class Family { V4, V6 };

    std::string text;
    Family family = Family::V4;

    bool operator==(const IpAddress&) const = default;
};

struct NetworkInterface {
    std::string name;
    // Raw bytes; empty when it has none, as the loopback interface.
    std::string hardwareAddress;
    std::vector<IpAddress> addresses;
};

// The addresses of a name or of an address text, never none: a failure throws. It blocks and cannot be
// interrupted, so it belongs in a job.
std::vector<IpAddress> ResolveHost(const std::string& host);

// In the system's order.
std::vector<NetworkInterface> ListNetworkInterfaces();

bool SupportsIpV6();

}  // namespace engine
