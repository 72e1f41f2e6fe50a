#pragma once
// What one play session brought, summed across restarts in the preferences store (ad and
// purchase revenue, seconds in interstitials, rewarded videos and levels, the frame rate's totals
// at its last change of stability, the progress it began at) and sent when the next session
// begins: the analytics event "Session_Summary" at once and, 5 s of realtime later, the session's
// ad revenue to attribution ("af_revenue", rounded to 5 decimals, halves to even). The first
// session of an install sends nothing: its values go at the start of the second. Main thread.

#include <string>
#include <vector>

#include "sdk/core/PauseReason.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/RevenueType.h"

namespace Velmo::Ostrel::GameData::Internal {

class SessionSummarizer {
public:
    static constexpr const char* FIRST_LEVEL_KEY = "OST.Session.FirstLevel";
    static constexpr const char* AD_REVENUE_KEY = "OST.Session.AdRevenue";
    static constexpr const char* IAP_REVENUE_KEY = "OST.Session.IAPRevenue";
    static constexpr const char* INTER_DURATION_KEY = "OST.Session.InterDuration";
    // Spelled with the short prefix, unlike the others.
    static constexpr const char* REWARDED_DURATION_KEY = "Ost.Session.RewardedDuration";
    static constexpr const char* LEVEL_DURATION_KEY = "OST.Session.LevelDuration";
    static constexpr const char* AVERAGE_FPS_KEY = "OST.Session.AverageFPS";
    static constexpr const char* UNSTABLE_DURATION_KEY = "OST.Session.UnstableDuration";
    static constexpr const char* SPIKE_COUNT_KEY = "OST.Session.SpikeCount";
    static constexpr const char* SESSION_SUMMARY_EVENT = "Session_Summary";
    static constexpr float MAX_INTERSTITIAL_DURATION = 120;
    static constexpr float MAX_REWARDED_DURATION = 180;
    static constexpr float ATTRIBUTION_DELAY_SECONDS = 5;

    SessionSummarizer() = delete;

    // The late start-up step.
    static void Init();
    // Sends and resets the stored session; nothing during the first session of the install.
    static void LogSummary();
    // The admin panel's text.
    static std::string GetServiceLog();

private:
    static void AddSessionRevenue(RevenueType type, float revenue);
    static void CalculateAdDuration(Core::PauseReason reason, bool added);
    static void SavePerformanceMetrics(bool stable);
    static void AddLevelDuration(const std::vector<EventParam>& parameters);
};

}  // namespace Velmo::Ostrel::GameData::Internal
