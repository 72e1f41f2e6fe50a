/*
 * Turns second counts into fractional minutes, hours or days by one float division, renders a Unix
 * timestamp as UTC text, and adds up day, hour, minute and second parts into a total of seconds.
 */
#include "kivo/core/utilities/TimeUtilities.h"

#include "platform/lang/DateTimeOffset.h"

namespace Kivo::Core::Utilities {

namespace {
constexpr float SecondsPerMinute = 60.0f;
constexpr float SecondsPerHour = 3600.0f;
constexpr float SecondsPerDay = 86400.0f;
}  // namespace

// The count becomes a float before the division, so fractions survive (90 gives 1.5), while counts
// above 2^24 may be rounded to a nearby float.
float TimeUtilities::InMinutes(std::int64_t seconds) { return static_cast<float>(seconds) / SecondsPerMinute; }

float TimeUtilities::InHours(std::int64_t seconds) { return static_cast<float>(seconds) / SecondsPerHour; }

float TimeUtilities::InDays(std::int64_t seconds) { return static_cast<float>(seconds) / SecondsPerDay; }

float TimeUtilities::InDays(std::int32_t seconds) { return static_cast<float>(seconds) / SecondsPerDay; }

std::string TimeUtilities::UnixToReadable(std::int64_t unixTimestamp) {
    return Platform::DateTimeOffset::FromUnixTimeSeconds(unixTimestamp).UtcDateTime().ToString("yyyy-MM-dd HH:mm:ss");
}

std::int64_t TimeUtilities::AsSeconds(std::optional<std::int32_t> days, std::optional<std::int32_t> hours,
                                      std::optional<std::int32_t> minutes, std::optional<std::int32_t> seconds) {
    // The parts are widened before they are multiplied: 25000 days are 2160000000 seconds, past
    // the 32-bit limit of 2147483647. Negative parts subtract, so 1 day and -1 hour give 82800.
    return std::int64_t{days.value_or(0)} * 86400 + std::int64_t{hours.value_or(0)} * 3600 +
           std::int64_t{minutes.value_or(0)} * 60 + seconds.value_or(0);
}

}  // namespace Kivo::Core::Utilities
