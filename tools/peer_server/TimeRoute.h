#pragma once
// The network-time peer: an SNTP server on UDP at 127.0.0.1 and the port number of the peer
// server's HTTP port. Each 48-byte-or-longer request gets a 48-byte answer: leap 0, version 3,
// mode 4 (server), stratum 2, the transmit time from its clock (seconds since 1900 modulo 2^32
// and the fraction in 1/2^32 s, big-endian).
//
// Settings (Set; the peer server's --time... options and "set" lines):
//   time ISO          its clock from now on runs from that instant ("2027-01-01T00:00:00Z");
//                     the system's UTC clock until set
//   time-fault KIND   none (default); silent (no answer); client-mode (mode 3); stratum0 (stratum
//                     0, a kiss-of-death); short (40 bytes); after-2036 (the transmit time of
//                     2036-03-01T00:00:00Z, past the end of the first era of seconds); zero
//                     (a transmit time of zero: no time at all)
//
// A UDP port that cannot be bound (another program holds that number) leaves the route off and
// says why (Problem), so the HTTP peers still serve. Thread-safe; the receiving thread ends with
// the object.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Spyglade::Tools {

class TimeRoute {
public:
    enum class Fault { None, Silent, ClientMode, Stratum0, Short, After2036, Zero };

    // Binds the port; Problem tells when it cannot.
    explicit TimeRoute(int port);
    ~TimeRoute();
    TimeRoute(const TimeRoute&) = delete;
    TimeRoute& operator=(const TimeRoute&) = delete;

    bool Set(std::string_view name, std::string_view value);
    // Why the route is off; empty while it serves.
    const std::string& Problem() const { return _problem; }
    // Requests received so far.
    std::size_t RequestCount() const { return _requests.load(); }

    // "2027-01-01T00:00:00Z" as seconds since 1970; throws std::invalid_argument otherwise.
    static std::chrono::system_clock::time_point ParseIso(std::string_view text);

private:
    void Serve();
    std::chrono::system_clock::time_point ClockNow() const;

    int _descriptor = -1;
    std::string _problem;
    std::atomic<bool> _stopping{false};
    std::atomic<std::size_t> _requests{0};
    mutable std::mutex _mutex;
    Fault _fault = Fault::None;
    bool _clockSet = false;
    std::chrono::system_clock::time_point _clockStart;
    std::chrono::steady_clock::time_point _setAt;
    std::thread _thread;
};

}  // namespace Spyglade::Tools
