/*
 * Answers time requests over UDP from a thread of its own, with a clock and a fault that can be
 * changed while it runs. The constructor binds the socket and starts Serve, which polls, takes one
 * datagram at a time and builds each answer from the state Set last left. That state is shared
 * under the mutex, while the stop flag and the request counter are atomic.
 */
#include "peer_server/TimeRoute.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace Spyglade::Tools {

namespace {

// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::int64_t SecondsFrom1900To1970 = 2'208'988'800;

void PutBigEndian(std::uint8_t* target, std::uint32_t value) {
    target[0] = static_cast<std::uint8_t>(value >> 24);
    target[1] = static_cast<std::uint8_t>(value >> 16);
    target[2] = static_cast<std::uint8_t>(value >> 8);
    target[3] = static_cast<std::uint8_t>(value);
}

}  // namespace

// A socket failure is kept in _problem and not thrown. The thread starts last, when the descriptor
// is bound and every other member is initialised.
TimeRoute::TimeRoute(int port) : _descriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (_descriptor < 0) {
        _problem = std::string("cannot open the time socket: ") + std::strerror(errno);
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        _problem = "cannot bind the time route to UDP port " + std::to_string(port) + ": " + std::strerror(errno);
        ::close(_descriptor);
        // Marks the descriptor as closed already, so the destructor does not close it a second
        // time.
        _descriptor = -1;
        return;
    }
    _thread = std::thread([this] { Serve(); });
}

// The order matters: the flag ends the loop within about one poll timeout, the join waits for
// that, and only then is the descriptor closed, so the thread never polls a closed one.
TimeRoute::~TimeRoute() {
    _stopping = true;
    if (_thread.joinable()) _thread.join();
    if (_descriptor >= 0) ::close(_descriptor);
}

std::chrono::system_clock::time_point TimeRoute::ParseIso(std::string_view text) {
    std::tm parts{};
    char zone = 0;
    int consumed = 0;
    const std::string copy(text);
    // The %n is not counted among the seven conversions; comparing it with the length refuses text
    // after the Z.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || consumed != static_cast<int>(copy.size()) || parts.tm_mon < 1 || parts.tm_mon > 12 ||
        parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 60)
        throw std::invalid_argument("a time is YYYY-MM-DDTHH:MM:SSZ, not '" + copy + "'");
    // A tm counts years from 1900 and months from 0, so 2027-01 becomes 127 and 0. timegm then
    // reads the parts as UTC, whatever the local time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(::timegm(&parts));
}

bool TimeRoute::Set(std::string_view name, std::string_view value) {
    if (name == "time") {
        // Parsed before anything is stored, so a bad value throws and leaves the clock as it was.
        const auto start = ParseIso(value);
        std::lock_guard lock(_mutex);
        _clockSet = true;
        _clockStart = start;
        _setAt = std::chrono::steady_clock::now();
        return true;
    }
    if (name != "time-fault") return false;
    Fault fault;
    if (value == "none") fault = Fault::None;
    else if (value == "silent") fault = Fault::Silent;
    else if (value == "client-mode") fault = Fault::ClientMode;
    else if (value == "stratum0") fault = Fault::Stratum0;
    else if (value == "short") fault = Fault::Short;
    else if (value == "after-2036") fault = Fault::After2036;
    else if (value == "zero") fault = Fault::Zero;
    else throw std::invalid_argument("time-fault is none, silent, client-mode, stratum0, short, after-2036 or zero");
    std::lock_guard lock(_mutex);
    _fault = fault;
    return true;
}

// The caller holds _mutex. A set clock advances by steady time, so changes to the system's clock
// do not move it: set to 00:00:00, it reads 00:01:30 after 90 seconds.
std::chrono::system_clock::time_point TimeRoute::ClockNow() const {
    if (!_clockSet) return std::chrono::system_clock::now();
    return _clockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() - _setAt);
}

void TimeRoute::Serve() {
    std::array<std::uint8_t, 512> request{};
    while (!_stopping) {
        pollfd waiting{_descriptor, POLLIN, 0};
        // The 50 ms timeout is what lets the loop notice _stopping when no request comes.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // Does not block even if the datagram poll announced is gone, as a blocked call would hold
        // up the destructor's join.
        const ssize_t received = ::recvfrom(_descriptor, request.data(), request.size(), MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 48) continue;
        ++_requests;
        Fault fault;
        std::chrono::system_clock::time_point now;
        {
            // Fault and time are read under one lock, so a single answer never mixes two settings;
            // the lock is released before sending.
            std::lock_guard lock(_mutex);
            fault = _fault;
            now = fault == Fault::After2036 ? ParseIso("2036-03-01T00:00:00Z") : ClockNow();
        }
        if (fault == Fault::Silent) continue;
        std::array<std::uint8_t, 48> answer{};
        // The byte holds leap (2 bits), version (3) and mode (3): 0x1B is 0, 3, 3 and 0x1C is 0,
        // 3, 4.
        answer[0] = fault == Fault::ClientMode ? 0x1B : 0x1C;
        answer[1] = fault == Fault::Stratum0 ? 0 : 2;
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
        const std::int64_t seconds = sinceEpoch / 1'000'000'000 + SecondsFrom1900To1970;
        const auto nanoseconds = static_cast<std::uint64_t>(sinceEpoch % 1'000'000'000);
        // The cast keeps the seconds modulo 2^32: 2036-03-01T00:00:00Z is 4,296,931,200 seconds
        // after 1900 and goes out as 1,963,904.
        PutBigEndian(&answer[40], static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
        // Scales nanoseconds to 1/2^32 s: 500,000,000 becomes 0x80000000. The shifted value stays
        // below 2^62, so it fits 64 bits.
        PutBigEndian(&answer[44], static_cast<std::uint32_t>((nanoseconds << 32) / 1'000'000'000));
        if (fault == Fault::Zero) std::fill(answer.begin() + 40, answer.end(), std::uint8_t{0});
        // Cut at 40 bytes, the answer ends just before the transmit time.
        const std::size_t length = fault == Fault::Short ? 40 : answer.size();
        ::sendto(_descriptor, answer.data(), length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&from), fromLength);
    }
}

}  // namespace Spyglade::Tools
