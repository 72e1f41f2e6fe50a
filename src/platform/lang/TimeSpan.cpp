#include "platform/lang/TimeSpan.h"

#include <fmt/format.h>

namespace Platform {

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned: the most negative length has no positive twin.
    const std::uint64_t magnitude =
        _ticks < 0 ? ~static_cast<std::uint64_t>(_ticks) + 1 : static_cast<std::uint64_t>(_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t hours = magnitude % TicksPerDay / TicksPerHour;
    const std::uint64_t minutes = magnitude % TicksPerHour / TicksPerMinute;
    const std::uint64_t seconds = magnitude % TicksPerMinute / TicksPerSecond;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::string text = _ticks < 0 ? "-" : "";
    if (days != 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace Platform
