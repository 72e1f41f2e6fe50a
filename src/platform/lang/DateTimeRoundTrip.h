#pragma once
// The ISO 8601 round-trip text of a date-time, as the JSON package writes one:
//
//   yyyy-MM-ddTHH:mm:ss[.F]K
//
// F is up to seven fractional digits of the second with trailing zeros dropped (no point when the
// fraction is zero); K is "Z" for a UTC time, the device's offset "+hh:mm" or "-hh:mm" for a local
// time and nothing for a time of unspecified kind. No time-zone conversion happens on writing.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"

namespace Platform::DateTimeRoundTrip {

std::string ToString(const DateTime& value);

// Reads the form above with one to seven fractional digits. "Z" gives a UTC time; an offset gives
// the same instant as a local time of the device (kind Local); no zone gives kind Unspecified.
// Throws FormatException for any other text or a date that does not exist.
DateTime Parse(std::string_view text);

// The device's offset from UTC, in ticks, for a local clock time.
std::int64_t LocalOffsetTicks(const DateTime& localTime);

// The device's offset from UTC, in ticks, at an instant given in UTC ticks.
std::int64_t UtcOffsetTicks(std::int64_t utcTicks);

}  // namespace Platform::DateTimeRoundTrip
