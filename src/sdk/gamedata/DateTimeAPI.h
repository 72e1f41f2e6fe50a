#pragma once
// The SDK's clock, anchored to network time when an NTP server answers. Init reads the stored
// developer shift ("OST.TimeTravel", whole milliseconds as invariant decimal text) and, when the
// developer setting DateTimeAPIAutoRequest is on, starts the request: it waits for the network, asks
// the servers in order on a pool worker (a 48-byte client request, mode 3, version 3; the answer's
// mode, stratum and transmit time checked) and, with an answer, anchors the clock to it for the
// rest of the run: from then on Now is that time plus the realtime elapsed, plus the shift. Without
// an answer the clock is the device's, and the shift is ignored.
//
// The servers are the deployment setting "time" of Config/PeerEndpoints ("host" or "host:port", port
// 123 when left out; the program's --peer-url points them at the peer server), read at Init. They
// share a budget of 10 s: each is given max(10000 / n, 1000) ms.
//
// The worker touches only its shared record; the done flag publishes it (release there, acquire on
// the main thread, which tests it once a frame). Everything else is main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/task/Routine.h"
#include "sdk/gamedata/DateTimeData.h"

namespace Velmo::Ostrel::GameData {

class DateTimeAPI {
public:
    DateTimeAPI() = delete;

    static constexpr const char* TIME_TRAVEL_KEY = "OST.TimeTravel";
    static constexpr std::uint16_t NTP_PORT = 123;
    static constexpr int TIMEOUT = 10000;
    static constexpr std::string_view PEER = "time";

    static void Init();

    // Kind Local.
    static Platform::DateTime Now();
    // Kind Utc.
    static Platform::DateTime UtcNow();
    // Midnight of today, kind Local.
    static Platform::DateTime Today();
    static bool IsServerBased();
    static bool IsRequesting() { return _IsRequesting; }
    static Platform::TimeSpan TimeTravelled();
    // Adds to the shift and stores the total.
    static void TimeTravel(Platform::TimeSpan span);
    // Makes sure a request happens; the callback (if any) hears when it is over or the time-out
    // (seconds of unscaled time) passed. Server-based already: the callback at once, no request.
    static void RequestDateTimeInfoAsync(std::function<void()> callback = {}, int timeout = 4);

    // The exchange with the servers, for a pool worker: one error text per server (its slot in
    // errors, which must be as long) for each that failed; the first parsed answer, or none.
    static std::optional<Platform::DateTime> GetNetworkTimeAsync(std::span<const std::string> servers,
                                                                 std::span<std::string> errors, int budget = TIMEOUT);
    // The transmit time of an answer, kind Utc; none when it is shorter than 48 bytes. Seconds whose
    // top bit is 0 belong to the era that began in 2036.
    static std::optional<Platform::DateTime> ParseNetworkTime(std::span<const std::uint8_t> bytes);
    static std::uint32_t SwapEndianness(std::uint32_t value);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static Platform::Routine Request();
    static Platform::Routine InvokeCallback(std::function<void()> callback, int timeout);

    // The device's clock, not server based, until Init or a request replaces it.
    static DateTimeData& SessionDateTime();

    static bool _IsRequesting;
    static std::vector<std::string> _NtpServers;
};

}  // namespace Velmo::Ostrel::GameData
