/*
 * Wraps one datagram socket whose descriptor lives as long as the object. Connect fixes the peer,
 * so Send and Receive name no address and the kernel delivers only that peer's datagrams. Receive
 * waits against a fixed deadline, however often the wait is interrupted.
 */
#include "platform/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// Reads errno, so it must be called straight after the failed call.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

}  // namespace

UdpSocket::UdpSocket() : _descriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (_descriptor < 0) Fail("socket");
}

UdpSocket::~UdpSocket() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void UdpSocket::Connect(const Ipv4Address& address, std::uint16_t port) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    // The bytes are in network order already and are copied as they are; only the port needs
    // htons.
    std::memcpy(&target.sin_addr.s_addr, address.bytes.data(), 4);
    if (::connect(_descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) Fail("connect");
}

void UdpSocket::SetSendTimeout(int milliseconds) {
    timeval limit{};
    limit.tv_sec = milliseconds / 1000;
    // 2500 ms becomes 2 s and 500000 us. A value of 0 means no limit to the kernel.
    limit.tv_usec = (milliseconds % 1000) * 1000;
    if (::setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) Fail("setsockopt");
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    const ssize_t sent = ::send(_descriptor, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent < 0) Fail("send");
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        // Computed anew in each round, so retries do not lengthen the wait. It is cut to whole
        // milliseconds: less than one left counts as time over, and a time-out of 0 returns
        // without looking at the socket.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd waiting{_descriptor, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0) {
            if (errno == EINTR) continue;
            Fail("poll");
        }
        if (ready == 0) return std::nullopt;
        // MSG_DONTWAIT is needed because poll can report a datagram that the kernel then drops for
        // a bad checksum; a blocking recv would outlast the deadline. MSG_TRUNC gives the
        // datagram's full length even when the buffer is smaller.
        const ssize_t received = ::recv(_descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            Fail("recv");
        }
        // A 100-byte datagram in a 48-byte buffer is reported as 48, the bytes really stored.
        return std::min(static_cast<std::size_t>(received), buffer.size());
    }
}

}  // namespace Platform
