#pragma once
// A developer value describing a substitute clock: a fixed UTC date and time, optionally
// advancing from the moment it was set. TimeProvider does not consult it.

#include <cstdint>

#include "platform/lang/DateTimeOffset.h"

namespace Kivo::Core::Tools::TimeTools {

struct TimeProviderOverride {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;
    bool AdvanceTime = false;
    // The Unix timestamp at which the override was set.
    std::int64_t AdvanceSetUnixTimeStamp = 0;

    // The fixed date-time (offset 0), or the current UTC time when the fields are no valid
    // date-time; plus the whole seconds since AdvanceSetUnixTimeStamp when AdvanceTime is set.
    // Throws Platform::ArgumentException when advancing leaves the years 1 to 9999.
    Platform::DateTimeOffset GetDateTimeOffset() const;
    std::int64_t GetUnixSeconds() const;

private:
    Platform::DateTimeOffset FixedOrNow() const;
};

}  // namespace Kivo::Core::Tools::TimeTools
