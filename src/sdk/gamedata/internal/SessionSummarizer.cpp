/*
 * Keeps running totals of a session in the preferences store and turns them into one summary when
 * the next session starts. Init connects the handlers to their sources: revenue, ended pauses and
 * level events add to the stored totals, while a change of frame-rate stability overwrites its
 * three values. LogSummary reads everything, resets the store and then sends, in that order.
 * GetServiceLog shows the same stored values without changing them.
 */
#include "sdk/gamedata/internal/SessionSummarizer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/lang/FloatText.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FPSTracker.h"
#include "sdk/gamedata/RevenueTracker.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Core::SessionTracker;
using Core::UserData;
using Platform::PlayerPrefs;
using Platform::FloatText::ToString;

float Stored(const char* key) { return PlayerPrefs::GetFloat(key, 0); }
// A key not yet written counts as 0, so the first amount needs no set-up. Reading and writing are
// two separate steps, which relies on all callers sharing one thread.
void Add(const char* key, float amount) { PlayerPrefs::SetFloat(key, Stored(key) + amount); }

// Rounded to 5 decimals, halves to the even neighbour.
double RoundedRevenue(float revenue) {
    constexpr double scale = 100000.0;
    // The float is widened first so that the scaling is done in double: 0.123456 becomes about
    // 12345.6, then 12346, then 0.12346. Halves go to the even neighbour because that is
    // nearbyint's default rounding mode.
    return std::nearbyint(static_cast<double>(revenue) * scale) / scale;
}

void LogAttributionSummary(float adRevenue) {
    AppsFlyer::LogEvent(SessionSummarizer::SESSION_SUMMARY_EVENT,
                        {EventParam("af_revenue", RoundedRevenue(adRevenue)), EventParam("af_currency", "USD")});
}
}  // namespace

void SessionSummarizer::Init() {
    // 0 stands for "not stored yet". A level kept from before a restart is left alone, since the
    // session it belongs to may still be waiting for its summary; this also has to come before
    // LogSummary, which reads the key.
    if (PlayerPrefs::GetInt(FIRST_LEVEL_KEY, 0) == 0) PlayerPrefs::SetInt(FIRST_LEVEL_KEY, UserData::GetProgress());
    RevenueTracker::AddRevenueAddedListener({"SessionSummarizer.AddSessionRevenue", &AddSessionRevenue});
    Core::AppPauseTracker::AddPersistentPauseReasonChangedListener(
        {"SessionSummarizer.CalculateAdDuration", &CalculateAdDuration});
    FPSTracker::AddStabilityChangedListener({"SessionSummarizer.SavePerformanceMetrics", &SavePerformanceMetrics});
    Analytics::AddEventSentListener("level_advanced", {"SessionSummarizer.AddLevelDuration", &AddLevelDuration});
    SessionTracker::AddSessionStartListener({"SessionSummarizer.LogSummary", &LogSummary});
    // A session that is already new when this step runs is summarised here, without waiting for
    // the listener registered above.
    if (SessionTracker::IsNewSession()) LogSummary();
}

void SessionSummarizer::LogSummary() {
    // Returning before the reset keeps the first session's totals in the store, where the second
    // session's start finds them.
    if (SessionTracker::IsFirstSessionEver()) return;
    // The progress serves twice: as the last level of the session that ended and, stored below, as
    // the first level of the one that begins.
    const int progress = UserData::GetProgress();
    const int activeDays = SessionTracker::GetActiveDayCount();
    const int firstLevel = PlayerPrefs::GetInt(FIRST_LEVEL_KEY, 0);
    const float adRevenue = Stored(AD_REVENUE_KEY);
    const float iapRevenue = Stored(IAP_REVENUE_KEY);
    const float interDuration = Stored(INTER_DURATION_KEY);
    const float rewardedDuration = Stored(REWARDED_DURATION_KEY);
    const float levelDuration = Stored(LEVEL_DURATION_KEY);
    const float averageFps = Stored(AVERAGE_FPS_KEY);
    const float unstableDuration = Stored(UNSTABLE_DURATION_KEY);
    const int spikes = PlayerPrefs::GetInt(SPIKE_COUNT_KEY, 0);
    const float previousLength = SessionTracker::PreviousSessionLength();

    // All values were copied above, because this clears them. Clearing before the send means that
    // an exception from the send cannot make the same totals go out twice.
    for (const char* key : {LEVEL_DURATION_KEY, INTER_DURATION_KEY, REWARDED_DURATION_KEY, AD_REVENUE_KEY,
                            IAP_REVENUE_KEY, AVERAGE_FPS_KEY, UNSTABLE_DURATION_KEY})
        PlayerPrefs::SetFloat(key, 0);
    PlayerPrefs::SetInt(FIRST_LEVEL_KEY, progress);
    PlayerPrefs::SetInt(SPIKE_COUNT_KEY, 0);

    Analytics::LogEvent(SESSION_SUMMARY_EVENT, {
                                                   EventParam("value", adRevenue),
                                                   EventParam("value_iap", iapRevenue),
                                                   EventParam("currency", "USD"),
                                                   EventParam("dur", previousLength),
                                                   EventParam("f_lvl", firstLevel),
                                                   EventParam("l_lvl", progress),
                                                   EventParam("uday", activeDays),
                                                   EventParam("inter_dur", interDuration),
                                                   EventParam("rewarded_dur", rewardedDuration),
                                                   EventParam("level_dur", levelDuration),
                                                   EventParam("fps", averageFps),
                                                   EventParam("spike", spikes),
                                                   EventParam("unstable_dur", unstableDuration),
                                               });
    // The revenue is captured by value: when the delay is over, the stored total is already 0 or
    // belongs to the new session.
    Core::RoutineManager::InvokeAfterSecondsRealtime([adRevenue] { LogAttributionSummary(adRevenue); },
                                                     ATTRIBUTION_DELAY_SECONDS);
}

void SessionSummarizer::AddSessionRevenue(RevenueType type, float revenue) {
    switch (type) {
        case RevenueType::Banner:
        case RevenueType::Inter:
        // The three ad formats share one total; revenue of a type not listed here is left out of
        // the summary.
        case RevenueType::Rewarded: Add(AD_REVENUE_KEY, revenue); break;
        case RevenueType::IAP: Add(IAP_REVENUE_KEY, revenue); break;
        default: break;
    }
}

void SessionSummarizer::CalculateAdDuration(Core::PauseReason reason, bool added) {
    // The duration is known only when the pause reason is removed, so its being added is ignored.
    if (added) return;
    const float paused = Core::AppPauseTracker::TimeSinceLastInternalPause();
    // The caps limit what one long pause can add: 200 s counts as 180 for a rewarded video and as
    // 120 for an interstitial. Other pause reasons add nothing.
    if (reason == Core::PauseReason::RewardedVideo)
        Add(REWARDED_DURATION_KEY, std::min(paused, MAX_REWARDED_DURATION));
    else if (reason == Core::PauseReason::Interstitial)
        Add(INTER_DURATION_KEY, std::min(paused, MAX_INTERSTITIAL_DURATION));
}

void SessionSummarizer::AddLevelDuration(const std::vector<EventParam>& parameters) {
    const auto duration = std::find_if(parameters.begin(), parameters.end(), [](const EventParam& parameter) {
        return parameter.Key() == Analytics::LEVEL_DURATION_PARAM_KEY;
    });
    if (duration == parameters.end()) return;
    // An event without the parameter is skipped above, but a value held as another type, even a
    // numeric one, throws instead of being converted.
    const float* seconds = std::get_if<float>(&duration->GetValue());
    if (!seconds) throw Platform::InvalidCastException("The level duration \"dur\" is not a float.");
    Add(LEVEL_DURATION_KEY, *seconds);
}

void SessionSummarizer::SavePerformanceMetrics(bool /*stable*/) {
    // These are the tracker's own running figures, so they replace the stored ones; adding them
    // would count earlier stretches again. What happens after the last change of stability is not
    // in the store.
    PlayerPrefs::SetFloat(AVERAGE_FPS_KEY, static_cast<float>(FPSTracker::AverageFPS()));
    PlayerPrefs::SetInt(SPIKE_COUNT_KEY, FPSTracker::SpikeCount());
    PlayerPrefs::SetFloat(UNSTABLE_DURATION_KEY, static_cast<float>(FPSTracker::TotalUnstableDuration()));
}

std::string SessionSummarizer::GetServiceLog() {
    const float interDuration = Stored(INTER_DURATION_KEY);
    const float rewardedDuration = Stored(REWARDED_DURATION_KEY);
    // The length shown adds the ad time to the tracker's session length: 300 s with 60 s of
    // interstitials and 30 s of rewarded videos reads 390. The summary event's "dur" is the
    // tracker's length without that addition.
    return "current level: " + std::to_string(UserData::GetProgress()) +
           "\nactive day count: " + std::to_string(SessionTracker::GetActiveDayCount()) +
           "\nsession length: " + ToString(SessionTracker::SessionLength() + interDuration + rewardedDuration) +
           "\nsession first level: " + std::to_string(PlayerPrefs::GetInt(FIRST_LEVEL_KEY, 0)) +
           "\nsession ad revenue: " + ToString(Stored(AD_REVENUE_KEY)) +
           "\nsession iap revenue: " + ToString(Stored(IAP_REVENUE_KEY)) +
           "\nsession interstitial duration: " + ToString(interDuration) +
           "\nsession rewarded duration: " + ToString(rewardedDuration) +
           "\nsession level duration: " + ToString(Stored(LEVEL_DURATION_KEY)) +
           "\naverage fps: " + ToString(Stored(AVERAGE_FPS_KEY)) +
           "\nspike count: " + std::to_string(PlayerPrefs::GetInt(SPIKE_COUNT_KEY, 0)) +
           "\ntotal unstable duration: " + ToString(Stored(UNSTABLE_DURATION_KEY));
}

}  // namespace Velmo::Ostrel::GameData::Internal
