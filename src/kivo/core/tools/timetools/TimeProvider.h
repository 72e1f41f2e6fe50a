#pragma once
// The clock of the game logic: every date-dependent rule reads the current time here. It reads
// the platform's wall clock, so tests on the manual clock run days of virtual time. Stateless;
// any thread.

#include <cstdint>

#include "platform/lang/DateTimeOffset.h"

namespace Kivo::Core::Tools::TimeTools {

class TimeProvider {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC; the fraction is dropped.
    static std::int64_t Now_UnixTimestampUtc();
    // Offset 0.
    static Platform::DateTimeOffset Now_DateTimeOffset();
    static std::int64_t Date_UnixTimestampUtc(const Platform::DateTimeOffset& date);
};

}  // namespace Kivo::Core::Tools::TimeTools
