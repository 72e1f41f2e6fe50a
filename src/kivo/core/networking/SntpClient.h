#pragma once
// Asks time servers for the current time over SNTP: one 48-byte client request per server, tried
// in order, and the reply's transmit timestamp taken as it comes (no delay correction). Only a
// server's reply counts: the socket is connected to it, and the reply must be a server's (mode 4),
// of version 3 or 4, with a leap indicator other than 3 (unsynchronised), a stratum of 1 to 15 and
// a transmit time; anything else fails that server.
//
// Blocking: GetNetworkTime and TryGetNetworkTime wait up to SOCK_RECEIVE_TIMEOUT_MS per server
// plus the name lookup, so they belong on a worker; TryGetNetworkTimeAsync does that for the main
// thread. Nothing in the program creates one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/lang/DateTimeOffset.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Networking {

class SntpClient {
public:
    static constexpr std::uint16_t NTP_PORT = 123;
    static constexpr std::size_t PACKET_SIZE = 48;
    static constexpr int SOCK_RECEIVE_TIMEOUT_MS = 1000;

    // Host names or IPv4 addresses; the port is the servers' UDP port (NTP_PORT but in tests).
    explicit SntpClient(std::vector<std::string> servers, std::uint16_t port = NTP_PORT)
        : _servers(std::move(servers)), _port(port) {}

    // The server's time; throws std::runtime_error saying what failed.
    Platform::DateTimeOffset GetNetworkTime(const std::string& server) const;
    // The first server's time that answered; the empty time (EmptyTime) when none did, each
    // failure logged as an error.
    Platform::DateTimeOffset TryGetNetworkTime() const;
    // The same on a pool worker, completing on the main thread.
    Platform::Task<Platform::DateTimeOffset> TryGetNetworkTimeAsync() const;

    // The default date-time with offset: year 1, offset 0.
    static Platform::DateTimeOffset EmptyTime() { return {}; }
    static bool IsEmpty(const Platform::DateTimeOffset& time) { return time == EmptyTime(); }

    // The request: 0x1B (version 3, client mode), then zeros.
    static std::array<std::uint8_t, PACKET_SIZE> Request();
    // The time of a reply of `received` bytes; throws std::runtime_error for a reply that is short
    // ("Incomplete SNTP packet (40/48 bytes)"), not a usable server's, or without a transmit time.
    static Platform::DateTimeOffset ReadReply(std::span<const std::uint8_t> reply, std::size_t received);

    const std::vector<std::string>& Servers() const { return _servers; }

private:
    std::vector<std::string> _servers;
    std::uint16_t _port;
};

}  // namespace Kivo::Core::Networking
