#pragma once
// A change stamp: the decimal text of the platform's 64-bit date value (DateTime::ToBinary; a
// local time is negative). New stamps are the current local time.

#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"

namespace Velmo::Ostrel::Tools::Cloud {

class DataTimestamp {
public:
    DataTimestamp() = delete;

    // 1970-01-01T00:00:00Z, kind UTC: this device's stamp before its first change.
    static constexpr std::string_view DefaultLocal = "5233041986427387904";
    // 0001-01-01T00:00:00, kind unspecified: no other device's stamp seen yet.
    static constexpr std::string_view DefaultCloudDevice = "0";

    static std::string Now();
    // Throws FormatException or OverflowException for a text that is no 64-bit integer, and
    // ArgumentException for one that holds no date.
    static Platform::DateTime Decode(std::string_view stamp);
    // Whole units (ticks per unit) from the stamp to now, truncated; a stamp in the future counts
    // as 0, one that cannot be read as the earliest date.
    static std::int64_t Elapsed(std::string_view stamp, std::int64_t ticksPerUnit);
};

}  // namespace Velmo::Ostrel::Tools::Cloud
