/*
 * Keeps the settings of interstitials and background interstitials in two static objects and
 * derives times from them. Both hold their built-in defaults until Refresh reads the remote
 * values. Every read passes through Inter or BackgroundInter, which on first use also registers a
 * listener that refreshes on user property changes. The derived times are worked out in 64 bits
 * and cut to 32 bits at the end, so extreme remote numbers end at a limit instead of wrapping
 * round.
 */
#include "sdk/monetization/FullscreenAdConfig.h"

#include <algorithm>
#include <limits>

#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Monetization {

namespace {

// Cuts a value to the 32-bit range: 3,000,000,000 becomes 2,147,483,647.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Saturated too: the product of two remote numbers.
std::int64_t Scaled(std::int64_t steps, std::int32_t change) {
    // The callers pass steps that already fit 32 bits, so the product fits 64 bits before it is
    // clamped, and adding a 32-bit base afterwards cannot overflow either.
    const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    return std::clamp<std::int64_t>(steps * change, -2 * limit, 2 * limit);
}

}  // namespace

FullscreenAdConfig::InterConfig FullscreenAdConfig::_interConfig;
FullscreenAdConfig::BGInterConfig FullscreenAdConfig::_bgInterConfig;

void FullscreenAdConfig::EnsureFirstUse() {
    if (_used) return;
    // Set before the registration, so a call back into this class during it returns at once
    // instead of registering a second time.
    _used = true;
    GameData::Analytics::AddUserPropertyChangeListener(
        {"FullscreenAdConfig.RefreshForUserProperty", &FullscreenAdConfig::RefreshForUserProperty});
}

// The reference stays valid across a refresh, because Refresh assigns into the same object, but
// the values behind it change. Copy what must stay the same over several steps.
const FullscreenAdConfig::InterConfig& FullscreenAdConfig::Inter() {
    EnsureFirstUse();
    return _interConfig;
}

const FullscreenAdConfig::BGInterConfig& FullscreenAdConfig::BackgroundInter() {
    EnsureFirstUse();
    return _bgInterConfig;
}

void FullscreenAdConfig::Refresh() {
    EnsureFirstUse();
    // Each object is replaced whole, so no field keeps a value from an earlier refresh.
    _interConfig = GameData::RemoteConfigManager::GetJsonClass<InterConfig>(INTER_CONFIG_KEY, {});
    _bgInterConfig = GameData::RemoteConfigManager::GetJsonClass<BGInterConfig>(BG_INTER_CONFIG_KEY, {});
}

// The name is ignored: a change of any property reads both objects again.
void FullscreenAdConfig::RefreshForUserProperty(std::string /*propertyName*/) { Refresh(); }

// Counts how many full periods the progress holds: 25 with a period of 10 gives 2, as the division
// drops the rest. A period of 0 gives no steps, which switches the change off and avoids dividing
// by zero.
std::int32_t FullscreenAdConfig::LevelSteps(std::int32_t progress, std::int32_t levelPeriod) {
    if (levelPeriod == 0) return 0;
    // Negated in 64 bits, because the lowest 32-bit number has no positive counterpart in 32 bits.
    // Progress 25 gives -25.
    if (levelPeriod == -1) return Saturated(-static_cast<std::int64_t>(progress));
    return Saturated(static_cast<std::int64_t>(progress) / levelPeriod);
}

// Adds the change once per step and never goes below the minimum. With a default of 60, a change
// of -5, a period of 10 and a minimum of 30, progress 25 gives 50, while progress 100 works out to
// 10 and is raised to 30.
std::int32_t FullscreenAdConfig::InterstitialCooldown(std::int32_t progress) {
    const InterConfig& config = Inter();
    const std::int64_t steps = LevelSteps(progress, config.intervalChangeLevelPeriod);
    return Saturated(std::max<std::int64_t>(config.minimumInterval,
                                            config.defaultInterval + Scaled(steps, config.intervalChange)));
}

std::int32_t FullscreenAdConfig::BackgroundRequiredTime(std::int32_t progress) {
    const BGInterConfig& config = BackgroundInter();
    const std::int64_t steps = LevelSteps(progress, config.requiredTimeChangeLevelPeriod);
    const std::int64_t time = config.requiredTime + Scaled(steps, config.requiredTimeChange);
    // Only the bound in the direction of the change applies: the minimum for a falling time, the
    // maximum for a rising or constant one. A base of 30 with a change of 5, a period of 10 and a
    // maximum of 40 reaches 45 at progress 35 and is cut to 40.
    if (config.requiredTimeChange < 0) return Saturated(std::max<std::int64_t>(time, config.minimumRequiredTime));
    return Saturated(std::min<std::int64_t>(time, config.maximumRequiredTime));
}

// These getters look the value up on each call, so two calls with a refresh between them can
// differ.
std::int32_t FullscreenAdConfig::InterstitialConfig::MinLevel() { return Inter().minLevel; }
std::int32_t FullscreenAdConfig::InterstitialConfig::MinRequiredDays() { return Inter().minRequiredDays; }
// Returned as a copy, so the text outlives a later refresh.
std::string FullscreenAdConfig::InterstitialConfig::ConstraintLogic() { return Inter().constraintLogic; }
std::int32_t FullscreenAdConfig::InterstitialConfig::DefaultInterval() { return Inter().defaultInterval; }
std::int32_t FullscreenAdConfig::InterstitialConfig::IntervalChange() { return Inter().intervalChange; }
std::int32_t FullscreenAdConfig::InterstitialConfig::IntervalChangeLevelPeriod() {
    return Inter().intervalChangeLevelPeriod;
}
std::int32_t FullscreenAdConfig::InterstitialConfig::LevelInterval() { return Inter().levelInterval; }
std::int32_t FullscreenAdConfig::InterstitialConfig::MinimumInterval() { return Inter().minimumInterval; }
bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return Inter().firstSessionSkip; }
std::int32_t FullscreenAdConfig::InterstitialConfig::MaxInterPerSession() { return Inter().maxInterPerSession; }
bool FullscreenAdConfig::InterstitialConfig::ResetCooldownAfterRewarded() { return Inter().resetCooldownAfterRewarded; }
bool FullscreenAdConfig::InterstitialConfig::DisableB2B() { return Inter().disableB2B; }

std::int32_t FullscreenAdConfig::BackgroundInterConfig::RequiredTime() { return BackgroundInter().requiredTime; }
std::int32_t FullscreenAdConfig::BackgroundInterConfig::RequiredTimeChange() {
    return BackgroundInter().requiredTimeChange;
}
std::int32_t FullscreenAdConfig::BackgroundInterConfig::RequiredTimeChangeLevelPeriod() {
    return BackgroundInter().requiredTimeChangeLevelPeriod;
}
std::int32_t FullscreenAdConfig::BackgroundInterConfig::MinimumRequiredTime() {
    return BackgroundInter().minimumRequiredTime;
}
std::int32_t FullscreenAdConfig::BackgroundInterConfig::MaximumRequiredTime() {
    return BackgroundInter().maximumRequiredTime;
}
std::int32_t FullscreenAdConfig::BackgroundInterConfig::MinimumLevel() { return BackgroundInter().minimumLevel; }
std::int32_t FullscreenAdConfig::BackgroundInterConfig::Timeout() { return BackgroundInter().timeout; }
// Returns the live set, not a copy. A refresh replaces its contents, so iterators into it must not
// be kept across one.
const std::set<std::string>& FullscreenAdConfig::BackgroundInterConfig::RestrictedScenes() {
    return BackgroundInter().restrictedScenes;
}
bool FullscreenAdConfig::BackgroundInterConfig::PreBgInterScreenEnabled() {
    return BackgroundInter().preBgInterScreenEnabled;
}

void FullscreenAdConfig::ResetForTests() {
    // With the flag cleared, the next read registers the listener again, as on first use.
    _used = false;
    _interConfig = {};
    _bgInterConfig = {};
}

}  // namespace Velmo::Ostrel::Monetization
