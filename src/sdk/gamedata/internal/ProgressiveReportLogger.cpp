/*
 * Collects storage sizes, preference counts, ad impressions and usage figures into one analytics
 * event when progress hits a configured level. Init only registers the listener; OnProgressAction
 * filters the levels and LogSummary measures at that moment, keeping nothing between reports. Two
 * groups of sizes act as gates, and either one being all zeros ends the report before the event is
 * built.
 */
#include "sdk/gamedata/internal/ProgressiveReportLogger.h"

#include <algorithm>
#include <vector>

#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/PenaltyManager.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Monetization::AdType;
using Tools::NativeData;
}  // namespace

void ProgressiveReportLogger::Init() {
    Core::UserData::AddProgressListener({"ProgressiveReportLogger.OnProgressAction", &OnProgressAction});
}

void ProgressiveReportLogger::OnProgressAction(int progress) {
    const std::vector<int>& levels = Core::OstrelData::Instance().ProgressiveReportLevels;
    // A plain search, so the levels may stand in any order, and an empty list means no reports.
    if (std::find(levels.begin(), levels.end(), progress) != levels.end()) LogSummary();
}

void ProgressiveReportLogger::LogSummary() {
    const float appBytes = NativeData::AppSize();
    const float dataBytes = NativeData::DataSize();
    const float cacheBytes = NativeData::CacheSize();
    // A platform that measures nothing answers zeros: no report rather than one of zeros.
    if (appBytes == 0 && dataBytes == 0 && cacheBytes == 0) return;
    const float prefsBytes = NativeData::PrefsFileSize();
    const float allPrefsBytes = NativeData::AllPrefsFileSize();
    const int prefsCount = NativeData::PrefsCount();
    // The second gate, for the preferences alone. All three must be zero: a count of 0 beside a
    // file of 120 bytes is still reported.
    if (prefsBytes == 0 && allPrefsBytes == 0 && prefsCount == 0) return;
    // Progress is read again from UserData because LogSummary takes no argument and can be called
    // on its own.
    std::vector<EventParam> parameters{
        EventParam("prefs_bytes", prefsBytes),
        EventParam("all_prefs_bytes", allPrefsBytes),
        EventParam("prefs_count", prefsCount),
        EventParam("app_bytes", appBytes),
        EventParam("data_bytes", dataBytes),
        EventParam("cache_bytes", cacheBytes),
        EventParam("watched_inter_ratio", Monetization::PenaltyManager::GetWatchedInterstitialRatio()),
        EventParam("active_day_count", Core::SessionTracker::GetActiveDayCount()),
        EventParam("total_time_spent", Core::SessionTracker::TotalTimeSpent()),
        EventParam("progress", Core::UserData::GetProgress()),
        EventParam("banner_ad_count", Analytics::GetImpressionCount(AdType::Banner)),
        EventParam("inter_ad_count", Analytics::GetImpressionCount(AdType::Inter)),
        EventParam("rewarded_ad_count", Analytics::GetImpressionCount(AdType::Rewarded)),
        EventParam("no_internet_ratio", Core::ConnectionTracker::GetOfflineRatio()),
    };
    const float substituteBytes = NativeData::SubstitutePrefsFileSize();
    const int substituteCount = NativeData::SubstitutePrefsCount();
    // Either figure being non-zero adds both, so the event has 14 parameters or 16 and the pair is
    // never split.
    if (substituteBytes != 0 || substituteCount != 0) {
        parameters.emplace_back("substitute_prefs_bytes", substituteBytes);
        parameters.emplace_back("substitute_prefs_count", substituteCount);
    }
    Analytics::LogEvent(PROGRESSIVE_REPORT_EVENT, parameters);
}

}  // namespace Velmo::Ostrel::GameData::Internal
