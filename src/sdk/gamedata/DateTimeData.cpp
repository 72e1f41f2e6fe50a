/*
 * Fixes a UTC anchor and the device's local offset once, then derives later times by adding the
 * realtime seconds elapsed.
 */
#include "sdk/gamedata/DateTimeData.h"

#include <cmath>
#include <cstdint>

#include "platform/loop/Time.h"

namespace Velmo::Ostrel::GameData {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

DateTimeData::DateTimeData(DateTime utcTimeAtInit, bool isServerBased, TimeSpan timeTravel)
    : IsServerBased(isServerBased),
      _utcTimeAtInit(utcTimeAtInit.Ticks(), DateTimeKind::Utc),
      _realTimeSinceStartupAtInit(Platform::Time::RealtimeSinceStartup()),
      TimeTravel(timeTravel) {
    const DateTime utc = DateTime::UtcNow();
    // Taken once, so a daylight-saving change during the run does not move local times; a device
    // at UTC+2 gives +2 h.
    Offset = utc.ToLocalTime() - utc;
}

DateTime DateTimeData::CurrentUTCTime() const {
    const double elapsed = Platform::Time::RealtimeSinceStartup() - _realTimeSinceStartupAtInit;
    // Rounding to the nearest tick keeps a product just under a whole tick from losing it.
    const auto ticks = static_cast<std::int64_t>(std::llround(elapsed * TimeSpan::TicksPerSecond));
    return DateTime(_utcTimeAtInit.Ticks(), DateTimeKind::Utc) + TimeSpan(ticks) + TimeTravel;
}

DateTime DateTimeData::CurrentTime() const {
    return DateTime((CurrentUTCTime() + Offset).Ticks(), DateTimeKind::Local);
}

}  // namespace Velmo::Ostrel::GameData
