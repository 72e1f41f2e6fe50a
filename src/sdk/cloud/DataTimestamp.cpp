/*
 * Writes the current time as a stamp, reads stamps back into dates and measures their age.
 */
#include "sdk/cloud/DataTimestamp.h"

#include <algorithm>
#include <exception>

#include "platform/lang/IntegerParse.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::string DataTimestamp::Now() { return std::to_string(Platform::DateTime::Now().ToBinary()); }

Platform::DateTime DataTimestamp::Decode(std::string_view stamp) {
    return Platform::DateTime::FromBinary(Platform::IntegerParse::ParseInt64(stamp));
}

std::int64_t DataTimestamp::Elapsed(std::string_view stamp, std::int64_t ticksPerUnit) {
    std::int64_t then = 0;
    try {
        then = Decode(stamp).Ticks();
    } catch (const std::exception&) {
        then = 0;
    }
    // With 10 ticks per unit, a gap of 25 ticks gives 2 and one of -25 is raised to 0;
    // ticksPerUnit must not be zero.
    return std::max<std::int64_t>(0, (Platform::DateTime::Now().Ticks() - then) / ticksPerUnit);
}

}  // namespace Velmo::Ostrel::Tools::Cloud
