/*
 * Asks time servers over UDP for the current time and turns the transmit timestamp of the reply
 * into a UTC time. GetNetworkTime handles one server, from address lookup through send and receive
 * to ReadReply, and throws on failure. TryGetNetworkTime goes through the server list, logs those
 * exceptions and returns the first time it gets, or the empty time. TryGetNetworkTimeAsync runs
 * that blocking walk on the thread pool and returns on the main thread.
 */
#include "kivo/core/networking/SntpClient.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <stdexcept>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/net/HostLookup.h"
#include "platform/net/Ipv4Address.h"
#include "platform/net/UdpSocket.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"

namespace Kivo::Core::Networking {

namespace {

using Logging::KivoLogger;

// 1900-01-01 00:00:00 UTC in DateTime ticks.
constexpr std::int64_t NtpEpochTicks = 599'266'080'000'000'000;
// The transmit timestamp fills the last 8 bytes of the 48-byte packet: whole seconds since 1900,
// then a binary fraction of a second, both big-endian.
constexpr std::size_t TransmitSecondsAt = 40;
constexpr std::size_t TransmitFractionAt = 44;
constexpr int UnsynchronisedLeap = 3;
constexpr int ServerMode = 4;

// Reads four bytes from at without a range check, so the caller must have checked the length. The
// casts come before the shifts because a byte of 0x80 or more, shifted by 24 as an int, would
// reach the sign bit.
std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

Platform::Ipv4Address AddressOf(const std::string& server) {
    // An address given in numbers needs no DNS lookup.
    if (std::optional<Platform::Ipv4Address> address = Platform::Ipv4Address::TryParse(server)) return *address;
    std::optional<Platform::Ipv4Address> found;
    try {
        found = Platform::HostLookup::FirstIPv4(server);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("DNS lookup failed for '" + server + "'"));
    }
    if (!found) throw std::runtime_error("No IPv4 address found for SNTP server '" + server + "'");
    return *found;
}

}  // namespace

std::array<std::uint8_t, SntpClient::PACKET_SIZE> SntpClient::Request() {
    std::array<std::uint8_t, PACKET_SIZE> request{};
    // The bits 00 011 011 mean no leap warning, version 3 and client mode; a client may leave the
    // other fields zero.
    request[0] = 0x1B;
    return request;
}

Platform::DateTimeOffset SntpClient::ReadReply(std::span<const std::uint8_t> reply, std::size_t received) {
    // Both lengths matter: received says how much of the buffer the server filled, and
    // reply.size() how much may be read.
    if (received < PACKET_SIZE || reply.size() < PACKET_SIZE)
        throw std::runtime_error(fmt::format("Incomplete SNTP packet ({0}/{1} bytes)", received, PACKET_SIZE));
    // The first byte packs three fields: 0x24 is 00 100 100, which gives leap 0, version 4 and
    // mode 4, a server's reply.
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != ServerMode) throw std::runtime_error(fmt::format("Not a server's SNTP reply (mode {0})", mode));
    if (version != 3 && version != 4) throw std::runtime_error(fmt::format("Unsupported SNTP version {0}", version));
    if (leap == UnsynchronisedLeap) throw std::runtime_error("The SNTP server is not synchronised");
    // Stratum 0 marks a reply that carries a refusal code instead of usable time, and 16 and above
    // mean unsynchronised or reserved.
    if (stratum < 1 || stratum > 15) throw std::runtime_error(fmt::format("Unusable SNTP stratum {0}", stratum));
    const std::uint64_t seconds = BigEndianAt(reply, TransmitSecondsAt);
    const std::uint64_t fraction = BigEndianAt(reply, TransmitFractionAt);
    if (seconds == 0 && fraction == 0) throw std::runtime_error("The SNTP reply has no transmit time");
    // The fraction counts units of 1/2^32 second, so 0x80000000 gives 2^31 * 1000 >> 32 = 500 ms.
    // The product needs the 64-bit type.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return Platform::DateTimeOffset(Platform::DateTime(
        NtpEpochTicks + static_cast<std::int64_t>(milliseconds) * Platform::DateTime::TicksPerMillisecond,
        Platform::DateTimeKind::Utc));
}

Platform::DateTimeOffset SntpClient::GetNetworkTime(const std::string& server) const {
    const std::array<std::uint8_t, PACKET_SIZE> request = Request();
    const Platform::Ipv4Address address = AddressOf(server);
    Platform::UdpSocket socket;
    socket.SetSendTimeout(SOCK_RECEIVE_TIMEOUT_MS);
    socket.Connect(address, _port);
    socket.Send(request);
    std::array<std::uint8_t, PACKET_SIZE> reply{};
    // Blocks until a reply arrives or the time-out passes, so the calling thread is held up for
    // that long.
    const std::optional<std::size_t> received = socket.Receive(reply, SOCK_RECEIVE_TIMEOUT_MS);
    if (!received) throw std::runtime_error("The SNTP server did not answer in time");
    return ReadReply(reply, *received);
}

Platform::DateTimeOffset SntpClient::TryGetNetworkTime() const {
    if (_servers.empty()) {
        KivoLogger::Error("No SNTP servers provided.");
        return EmptyTime();
    }
    for (const std::string& server : _servers) {
        try {
            // The first server that answers ends the walk, so the order of the list is the order
            // of preference.
            return GetNetworkTime(server);
        } catch (const std::exception& e) {
            KivoLogger::Error("SNTP query failed for server '" + server + "': " + e.what() + ". Retrying");
        }
    }
    return EmptyTime();
}

Platform::Task<Platform::DateTimeOffset> SntpClient::TryGetNetworkTimeAsync() const {
    // A copy: the task may outlive the client.
    const SntpClient client = *this;
    Platform::DateTimeOffset time = EmptyTime();
    std::string failure;
    try {
        co_await Platform::SwitchToThreadPool();
        time = client.TryGetNetworkTime();
    } catch (const std::exception& e) {
        // The text is carried out of the handler because co_await is not allowed inside a catch
        // block, and the switch back has to happen on success and failure alike.
        failure = e.what();
    }
    // Comes before the error is logged and the result returned, so both happen on the main thread.
    co_await Platform::SwitchToMainThread();
    if (!failure.empty()) KivoLogger::Error("SNTP query failed: " + failure);
    co_return time;
}

}  // namespace Kivo::Core::Networking
