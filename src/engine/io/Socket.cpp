/*
 * Runs a non-blocking TCP socket behind calls that wait. Connect, Write and Read go through Await,
 * which polls the socket together with an event descriptor that Close signals, so another thread
 * can end a wait at once. Connect must succeed before bytes can flow.
 */
#include "engine/io/Socket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <system_error>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(int error) {
    throw SocketError(SocketError::Kind::Failed, std::generic_category().message(error));
}

[[noreturn]] void FailClosed() { throw SocketError(SocketError::Kind::Closed, "The socket was closed"); }

// Reads errno, so it must directly follow the failed call. Returning means that the caller's loop
// should try again.
void FailUnlessRetryable() {
    if (errno != EAGAIN && errno != EINTR) Fail(errno);
}

// Rounds up, so that 0.4 ms left waits 1 ms rather than spinning on 0. A deadline in the past
// gives 0, never a negative number, which poll takes as "no limit".
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
}

}  // namespace

Socket::Socket() : mWakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (mWakeUp < 0) Fail(errno);
}

Socket::~Socket() {
    if (mDescriptor >= 0) close(mDescriptor);
    close(mWakeUp);
}

void Socket::Connect(const IpAddress& address, uint16_t port, Timeout timeout) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.text.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw SocketError(SocketError::Kind::Failed, "Not an IP address: " + address.text);
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> peer(found, freeaddrinfo);

    Open(peer->ai_family);
    if (connect(mDescriptor, peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS) Fail(errno);
    Await(POLLOUT, timeout);

    // The socket becomes writable when the attempt ends either way; only SO_ERROR tells success
    // from failure.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(mDescriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) Fail(errno);
    if (error != 0) Fail(error);
    mConnected = true;
}

void Socket::Write(std::string_view bytes, Timeout timeout) {
    while (!bytes.empty()) {
        Await(POLLOUT, timeout);
        // The system may take only part: if 4000 of 10000 bytes go, the next round sends the other
        // 6000. MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would
        // end the process.
        const ssize_t sent = send(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        sent >= 0 ? bytes.remove_prefix(sent) : FailUnlessRetryable();
    }
}

size_t Socket::Read(std::span<char> buffer, Timeout timeout) {
    for (;;) {
        Await(POLLIN, timeout);
        const ssize_t received = recv(mDescriptor, buffer.data(), buffer.size(), 0);
        // Our own hanging up looks like the peer's.
        if (received <= 0 && mClosed) FailClosed();
        if (received >= 0) return received;
        FailUnlessRetryable();
    }
}

void Socket::SetBufferSizes(int bytes) {
    for (const int option : {SO_RCVBUF, SO_SNDBUF}) {
        if (setsockopt(mDescriptor, SOL_SOCKET, option, &bytes, sizeof bytes) != 0) Fail(errno);
    }
}

void Socket::Close() {
    // Shared with Open, so that either Open sees the closed flag and makes no socket, or this sees
    // the new socket and shuts it down.
    const std::lock_guard guard(mOpeningLock);
    if (mClosed.exchange(true)) return;
    // Nobody reads the event back, so it stays signalled and wakes later waits as well.
    eventfd_write(mWakeUp, 1);
    if (mDescriptor >= 0) shutdown(mDescriptor, SHUT_RDWR);
}

void Socket::Open(int family) {
    const std::lock_guard guard(mOpeningLock);
    if (mClosed) FailClosed();
    if (mDescriptor >= 0) Fail(EISCONN);
    mDescriptor = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mDescriptor < 0) Fail(errno);

    const int on = 1;
    setsockopt(mDescriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void Socket::Await(short events, Timeout timeout) const {
    if (mDescriptor < 0) mClosed ? FailClosed() : Fail(ENOTCONN);

    // Fixed once, so that interrupted polls do not lengthen the wait.
    const auto deadline = Clock::now() + timeout.value_or(std::chrono::milliseconds::zero());
    for (;;) {
        pollfd watched[] = {{mDescriptor, events, 0}, {mWakeUp, POLLIN, 0}};
        const int ready = poll(watched, std::size(watched), timeout ? MillisecondsUntil(deadline) : -1);
        // Checked before the result, because the wake-up event also makes `ready` positive.
        if (mClosed) FailClosed();
        // Also reached on an error or a hang-up; the caller's next system call then tells which.
        if (ready > 0) return;
        if (ready == 0) throw SocketError(SocketError::Kind::TimedOut, "The operation timed out");
        FailUnlessRetryable();
    }
}

}  // namespace engine
