// A TCP connection for worker threads. Every wait can time out, and another thread can end it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Network.h"

namespace engine {

struct SocketError : std::runtime_error {
    enum class Kind { Failed, TimedOut, Closed };

    SocketError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

// One thread may read while another writes. A job ties it to the engine's life with
// `std::stop_callback closer(stop, [&] { socket.Close(); })`.
class Socket {
public:
    // None waits for as long as it takes.
    using Timeout = std::optional<std::chrono::milliseconds>;

    Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // These three throw SocketError. A socket connects once; after a failure, make a new one.
    void Connect(const IpAddress& address, uint16_t port, Timeout timeout = {});
    // Sends all of the bytes. The time-out applies to each stall, not to the whole.
    void Write(std::string_view bytes, Timeout timeout = {});
    // Waits for at least one byte and answers how many came; 0 when the peer has finished.
    size_t Read(std::span<char> buffer, Timeout timeout = {});

    // Asks the system for that many bytes in each direction. For a connected socket.
    void SetBufferSizes(int bytes);

    // Safe from any thread at any time: hangs up, and fails every running and later operation.
    void Close();
    // Connected, and not closed from this side.
    bool IsOpen() const { return mConnected && !mClosed; }

private:
    void Open(int family);
    void Await(short events, Timeout timeout) const;

    // Both stay open until destruction, so that a racing operation never meets a reused number.
    std::atomic<int> mDescriptor = -1;
    const int mWakeUp;
    std::mutex mOpeningLock;
    std::atomic<bool> mConnected = false;
    std::atomic<bool> mClosed = false;
};

}  // namespace engine
