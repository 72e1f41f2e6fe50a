/*
 * Builds the substitute time in two steps: FixedOrNow picks the base, then GetDateTimeOffset adds
 * the elapsed seconds if asked.
 */
#include "kivo/core/tools/timetools/TimeProviderOverride.h"

#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::TimeTools {

Platform::DateTimeOffset TimeProviderOverride::FixedOrNow() const {
    try {
        return Platform::DateTimeOffset(
            Platform::DateTime(Year, Month, Day, Hour, Minute, Second, 0, Platform::DateTimeKind::Utc));
    } catch (const Platform::ArgumentException&) {
        // Default fields end here too, as month 0 and day 0 form no date.
        return TimeProvider::Now_DateTimeOffset();
    }
}

Platform::DateTimeOffset TimeProviderOverride::GetDateTimeOffset() const {
    Platform::DateTimeOffset time = FixedOrNow();
    if (!AdvanceTime) return time;
    std::int64_t elapsed = 0;
    // Negative when the set time lies ahead of the clock, which moves the result back. The checked
    // subtraction matters because signed overflow is undefined.
    if (__builtin_sub_overflow(TimeProvider::Now_UnixTimestampUtc(), AdvanceSetUnixTimeStamp, &elapsed))
        throw Platform::ArgumentException("The override's set time is out of range.");
    return time.AddSeconds(elapsed);
}

std::int64_t TimeProviderOverride::GetUnixSeconds() const {
    return TimeProvider::Date_UnixTimestampUtc(GetDateTimeOffset());
}

}  // namespace Kivo::Core::Tools::TimeTools
