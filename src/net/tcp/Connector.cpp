/*
 * Resolves the host, dials the first IPv4 address found on the link's socket, and turns a
 * std::exception from these steps into the ConnectedFailed state.
 */
#include "net/tcp/Connector.h"

#include <algorithm>
#include <utility>

#include "net/tcp/TcpConnection.h"
#include "net/tcp/TcpLink.h"

using namespace engine;

namespace Qv::Kernal {
namespace {

constexpr int kSocketBufferSize = 2097152;

void Dial(Socket& socket, const std::string& host, int port) {
    // The range is tested on the int, because the cast below would wrap: 65537 would become port
    // 1.
    if (host.empty() || !std::in_range<uint16_t>(port)) throw std::invalid_argument("no login address");

    const std::vector<IpAddress> addresses = ResolveHost(host);
    const auto address = std::ranges::find(addresses, IpAddress::Family::V4, &IpAddress::family);
    if (address == addresses.end()) throw std::runtime_error("no IPv4 address");

    socket.Connect(*address, static_cast<uint16_t>(port));
    // A throw here also ends in ConnectedFailed.
    socket.SetBufferSizes(kSocketBufferSize);
}

}  // namespace

void Connector::ConnectorFunc(TcpLink& link, const std::string& host, int port) {
    try {
        Dial(link.GetSocket(), host, port);
    } catch (const std::exception&) {
        link.WithConnection(
            [](TcpConnection& connection) { connection.SetCurrentState(NetState::ConnectedFailed); });
    }
}

}  // namespace Qv::Kernal
