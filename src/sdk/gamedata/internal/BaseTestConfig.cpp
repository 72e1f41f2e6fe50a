#include "sdk/gamedata/internal/BaseTestConfig.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
// "Less or equal" and "greater or equal" are the strict test or equality, as the comparisons of
// the language library build them.
template <typename T, typename Less, typename Equal>
std::map<std::string, std::function<bool(const T&, const T&)>, std::less<>> Comparisons(Less less, Equal equal) {
    return {
        {"<", [less](const T& a, const T& b) { return less(a, b); }},
        {"<=", [less, equal](const T& a, const T& b) { return less(a, b) || equal(a, b); }},
        {">", [less](const T& a, const T& b) { return less(b, a); }},
        {">=", [less, equal](const T& a, const T& b) { return less(b, a) || equal(a, b); }},
        {"==", [equal](const T& a, const T& b) { return equal(a, b); }},
        {"!=", [equal](const T& a, const T& b) { return !equal(a, b); }},
    };
}

// The ticks of the instant: the 64-bit form keeps a local time as its UTC ticks, the kind in the
// two top bits.
std::int64_t Instant(const Platform::DateTime& value) {
    constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
    return value.ToBinary() & TicksMask;
}
}  // namespace

const std::map<std::string, BaseTestConfig::VersionComparison, std::less<>> BaseTestConfig::VersionComparisonFunctions =
    Comparisons<Platform::Version>([](const Platform::Version& a, const Platform::Version& b) { return a < b; },
                                   [](const Platform::Version& a, const Platform::Version& b) { return a == b; });

const std::map<std::string, BaseTestConfig::DateTimeComparison, std::less<>> BaseTestConfig::DateTimeComparisonFunctions =
    Comparisons<Platform::DateTime>(
        [](const Platform::DateTime& a, const Platform::DateTime& b) { return Instant(a) < Instant(b); },
        [](const Platform::DateTime& a, const Platform::DateTime& b) { return Instant(a) == Instant(b); });

}  // namespace Velmo::Ostrel::GameData::Internal
