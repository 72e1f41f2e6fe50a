#pragma once
// Conversions of second counts and readable UTC text. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace Kivo::Core::Utilities {

class TimeUtilities {
public:
    static float InMinutes(std::int64_t seconds);
    static float InHours(std::int64_t seconds);
    static float InDays(std::int64_t seconds);
    static float InDays(std::int32_t seconds);
    // "yyyy-MM-dd HH:mm:ss" in UTC. Throws Platform::ArgumentException outside the years 1 to 9999.
    static std::string UnixToReadable(std::int64_t unixTimestamp);
    // days x 86400 + hours x 3600 + minutes x 60 + seconds; absent parts count 0. Summed in 64
    // bits, so long spans do not wrap.
    static std::int64_t AsSeconds(std::optional<std::int32_t> days = std::nullopt,
                                  std::optional<std::int32_t> hours = std::nullopt,
                                  std::optional<std::int32_t> minutes = std::nullopt,
                                  std::optional<std::int32_t> seconds = std::nullopt);
};

}  // namespace Kivo::Core::Utilities
