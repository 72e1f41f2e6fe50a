/*
 * Reads a mediation rule once, at construction, into bounds, a combining function and a manager
 * pointer. Ads supplies the manager and may create it on the way. IsActive then only compares the
 * player's progress and days with the stored bounds, so a changed rule takes effect through a new
 * wrapper, not an existing one.
 */
#include "sdk/monetization/AdTypeWrapper.h"

#include <charconv>
#include <limits>
#include <tuple>
#include <typeinfo>

#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization {

namespace {
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

bool And(bool a, bool b) { return a && b; }
bool Or(bool a, bool b) { return a || b; }

// A decimal integer with an optional plus sign and nothing around it; whenEmpty for no text.
std::optional<std::int32_t> ReadBound(std::string_view part, std::int32_t whenEmpty) {
    if (part.empty()) return whenEmpty;
    // std::from_chars accepts no plus sign, so it is taken off first; a lone "+" leaves nothing
    // and is refused below.
    if (part.front() == '+') part.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, value);
    // Refuses leftovers and overflow: " 50", "5x" and "2147483648" all give none.
    if (part.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string WithoutSuffix(std::string name, std::string_view suffix) {
    if (const std::size_t at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
    return name;
}

std::string Bounds(std::int32_t lower, std::int32_t upper) {
    return std::to_string(lower) + " - " + std::to_string(upper);
}
}  // namespace

std::optional<AdTypeWrapper::Interval> AdTypeWrapper::TryParseInterval(std::string_view text) {
    // "51-150" splits at index 2. With "-50" the dash is at 0, so the lower part is empty and
    // becomes Lowest. A negative bound cannot be written: "-5-10" has two dashes and gives the
    // full range.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos)
        return Interval{Lowest, Highest};
    const std::optional<std::int32_t> lower = ReadBound(text.substr(0, dash), Lowest);
    const std::optional<std::int32_t> upper = ReadBound(text.substr(dash + 1), Highest);
    if (!lower || !upper) return std::nullopt;
    return Interval{*lower, *upper};
}

AdTypeWrapper::Interval AdTypeWrapper::ParseInterval(std::string_view text) {
    if (std::optional<Interval> interval = TryParseInterval(text)) return *interval;
    throw Platform::FormatException("The interval \"" + std::string(text) + "\" is not two 32-bit integers.");
}

AdTypeWrapper::AdTypeWrapper(const MediationRule& rule)
    : adManager(&Ads::GetAdManager(rule.mediationName)),
      multiplier(rule.multiplier),
      _logicalEvaluator(rule.constraintLogic == LogicalExpression::AND ? &And : &Or),
      _logic(rule.constraintLogic),
      _managerName(WithoutSuffix(Platform::RuntimeTypeName(typeid(*adManager)), "AdManager")) {
    // An unreadable interval throws out of the constructor here, so callers check a rule with
    // TryParseInterval first.
    std::tie(_minLevel, _maxLevel) = ParseInterval(rule.levelInterval);
    std::tie(_minDays, _maxDays) = ParseInterval(rule.daysInterval);
}

bool AdTypeWrapper::IsActive() const {
    return IsActive(Core::UserData::GetProgress(), Core::SessionTracker::DaysSinceFirstOpen());
}

bool AdTypeWrapper::IsActive(int progress, int days) const {
    // With levels 51-150 and days 3-, progress 60 on day 1 is inactive under AND and active under
    // OR. Under OR, one full-range interval makes the rule active for everyone.
    return _logicalEvaluator(_minLevel <= progress && progress <= _maxLevel, _minDays <= days && days <= _maxDays);
}

void AdTypeWrapper::LogRule(std::string_view typeName) const {
    if (Core::Log::Level() != Core::LogLevel::Verbose) return;
    Core::Log::Any(Core::Internal::Tag::ADS, std::string(typeName) + " rule is set for " + _managerName +
                                                 " | Level Interval: " + Bounds(_minLevel, _maxLevel) + " " +
                                                 (_logic == LogicalExpression::AND ? "AND" : "OR") +
                                                 " Days Interval: " + Bounds(_minDays, _maxDays));
}

}  // namespace Velmo::Ostrel::Monetization
