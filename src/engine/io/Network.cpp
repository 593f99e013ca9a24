/*
 * Asks the system for the addresses behind a host name, the device's network interfaces and
 * whether IPv6 sockets can be made. Both listings walk a linked list from the C library, freed on
 * every way out, and share one conversion from socket addresses to text.
 */
#include "engine/io/Network.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

std::optional<IpAddress> ToIpAddress(const sockaddr& address) {
    // Other families, such as the link-layer entries among the interfaces, have no IP address to
    // show.
    if (address.sa_family != AF_INET && address.sa_family != AF_INET6) return std::nullopt;
    const bool v6 = address.sa_family == AF_INET6;
    char text[NI_MAXHOST];
    const socklen_t size = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    // NI_NUMERICHOST gives the digits themselves, without a name lookup.
    if (getnameinfo(&address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return std::nullopt;
    return IpAddress{text, v6 ? IpAddress::Family::V6 : IpAddress::Family::V4};
}

std::string HardwareAddressOf(const sockaddr_ll& link) {
    // The stated length is capped at the size of the array. The result holds raw bytes, not
    // hexadecimal text.
    const std::string bytes(reinterpret_cast<const char*>(link.sll_addr),
                            std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
    // An address of zeros only, as the loopback interface reports, counts as none.
    return bytes.find_first_not_of('\0') == std::string::npos ? std::string() : bytes;
}

}  // namespace

std::vector<IpAddress> ResolveHost(const std::string& host) {
    // Without a socket type, the same address would come back once for each type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &first)) {
        throw std::runtime_error(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);

    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (const auto address = ToIpAddress(*entry->ai_addr)) addresses.push_back(*address);
    }
    if (addresses.empty()) throw std::runtime_error("The name has no address");
    return addresses;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::vector<NetworkInterface> all;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The system lists an interface once per address, so entries of the same name are gathered
        // into one.
        auto owner = std::find_if(all.begin(), all.end(), [&](const NetworkInterface& known) {
            return known.name == entry->ifa_name;
        });
        // Inserting may move the elements, so `owner` is taken from what insert returns.
        if (owner == all.end()) owner = all.insert(all.end(), {entry->ifa_name});

        // An interface without an address stays in the result under its name.
        if (!entry->ifa_addr) continue;
        if (entry->ifa_addr->sa_family == AF_PACKET) {
            owner->hardwareAddress = HardwareAddressOf(*reinterpret_cast<sockaddr_ll*>(entry->ifa_addr));
        } else if (const auto address = ToIpAddress(*entry->ifa_addr)) {
            owner->addresses.push_back(*address);
        }
    }
    return all;
}

bool SupportsIpV6() {
    // Creating the socket sends nothing, so this shows what the system supports and not whether an
    // IPv6 network is reachable.
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe >= 0) close(probe);
    return probe >= 0;
}

}  // namespace engine
