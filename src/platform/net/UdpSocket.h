#pragma once
// A connected IPv4 UDP socket for pool workers (the network-time exchange): connect, send one
// datagram, wait for one with a time-out. The socket is closed when the object goes, on every
// path. Failures of the system calls throw std::runtime_error with the system's message (a refused
// port on loopback shows as "Connection refused" at the receive). One thread at a time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/net/Ipv4Address.h"

namespace Platform {

class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void Connect(const Ipv4Address& address, std::uint16_t port);
    // How long a send may block before it fails (SO_SNDTIMEO); none by default.
    void SetSendTimeout(int milliseconds);
    void Send(std::span<const std::uint8_t> datagram);
    // The received datagram's length (cut to the buffer); none when nothing came within the time.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds);

private:
    int _descriptor = -1;
};

}  // namespace Platform
