/*
 * The current timestamp goes through Now_DateTimeOffset, so the platform clock is read in one
 * place, and both timestamp functions convert with ToUnixTimeSeconds.
 */
#include "kivo/core/tools/timetools/TimeProvider.h"

namespace Kivo::Core::Tools::TimeTools {

std::int64_t TimeProvider::Now_UnixTimestampUtc() { return Now_DateTimeOffset().ToUnixTimeSeconds(); }

Platform::DateTimeOffset TimeProvider::Now_DateTimeOffset() { return Platform::DateTimeOffset::UtcNow(); }

std::int64_t TimeProvider::Date_UnixTimestampUtc(const Platform::DateTimeOffset& date) {
    return date.ToUnixTimeSeconds();
}

}  // namespace Kivo::Core::Tools::TimeTools
