/*
 * Answers a rewarded show request at once with NotReady; the attempt is logged and recorded before
 * the caller hears of it, and Activate and Deactivate do nothing but log.
 */
#include "sdk/monetization/internal/RewardedPlaceholder.h"

#include "platform/loop/Time.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
void Note(const char* message) { Core::Log::Info(Core::Internal::Tag::RWD, message); }
}  // namespace

void RewardedPlaceholder::Activate() { Note("Component can not be activated"); }
void RewardedPlaceholder::Deactivate() { Note("Component is already inactive"); }

// The callback comes last: a reload it causes may replace (and destroy) this placeholder.
void RewardedPlaceholder::Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback) {
    Note("Component is not initialized");
    GameData::Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, reason, RewardedAttemptResult::NotReady);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, RewardedAttemptResult::NotReady);
}

// No impression is recorded here, so the time since startup is returned instead: 90 s after launch
// the result is about 90, as if the last ad had been at launch.
float RewardedPlaceholder::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup());
}

}  // namespace Velmo::Ostrel::Monetization::Internal
