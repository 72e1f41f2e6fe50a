#pragma once
// A length of time in ticks of 100 ns, as the system's language library keeps it, with its
// constant text form: "[-][d.]hh:mm:ss[.fffffff]" (the days only when there are any, the seven
// digits of the fraction only when it is not zero): "2.23:59:59.9990000", "00:00:10".

#include <cstdint>
#include <string>

namespace Platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    std::string ToString() const;

    constexpr bool operator==(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace Platform
