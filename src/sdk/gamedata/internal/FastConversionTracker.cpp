/*
 * Watches purchases, progress and total revenue for milestones, and turns them into events and a
 * growing conversion value. Init loads each threshold from PlayerPrefs, filling it from OstrelData
 * if the key is absent, and registers a listener only if the milestone is still ahead. The
 * listeners compare against the thresholds held in the static fields, so those must be loaded
 * before registration. Additions meet in AddConversionValue, whose sum is stored and so carries on
 * across launches.
 */
#include "sdk/gamedata/internal/FastConversionTracker.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Core::OstrelData;
using Platform::PlayerPrefs;

// The stored thresholds; none when the text does not read as a list of numbers.
std::vector<float> StoredThresholds() {
    try {
        return Tools::OstrelJson::Deserialize<std::vector<float>>(
            PlayerPrefs::GetString(FastConversionTracker::TOTAL_REVENUE_KEY, ""));
    } catch (...) {
        // An empty list switches total-revenue tracking off: its start and its listener both test
        // for empty before they call back(), which is undefined on an empty vector.
        return {};
    }
}
}  // namespace

bool FastConversionTracker::ConversionValuesActive() {
    return Platform::Application::Platform() == Platform::RuntimePlatform::IPhonePlayer &&
           OstrelData::Instance().IsSKANActive;
}

void FastConversionTracker::Init() {
    if (ConversionValuesActive()) {
        StartProgressTracking();
        StartTotalRevenueTracking();
    }
    // Outside the condition because the purchase event is sent on other platforms too; only its
    // conversion value is limited.
    StartPurchaseTracking();
}

void FastConversionTracker::StartPurchaseTracking() {
    if (!PlayerPrefs::HasKey(IAP_REVENUE_KEY))
        PlayerPrefs::SetFloat(IAP_REVENUE_KEY, OstrelData::Instance().SKAdNetworkIAPRevenueThreshold);
    // The stored number is used, not the current configuration, so a later change of OstrelData
    // doesn't move the milestone of an install that already has one.
    _IAPRevenueThreshold = PlayerPrefs::GetFloat(IAP_REVENUE_KEY, 0);
    // A total already at the threshold registers nothing, which keeps the event from being sent
    // again after a restart.
    if (RevenueTracker::GetTotalPurchased() < _IAPRevenueThreshold)
        RevenueTracker::AddRevenueChangedListener({"FastConversionTracker.CheckIAPPurchase", &CheckIAPPurchase});
}

void FastConversionTracker::CheckIAPPurchase(RevenueType type, float /*totalRevenue*/, float /*newRevenue*/) {
    if (type != RevenueType::IAP || RevenueTracker::GetTotalPurchased() < _IAPRevenueThreshold) return;
    Analytics::LogEvent(FIRST_IAP_COMPLETED_EVENT);
    FacebookSDK::LogEvent(FIRST_IAP_COMPLETED_EVENT);
    AppsFlyer::LogEvent(FIRST_IAP_COMPLETED_EVENT);
    // The platform must be tested here, since this listener runs everywhere and AddConversionValue
    // itself tests only IsSKANActive.
    if (ConversionValuesActive()) AddConversionValue(2);
    RevenueTracker::RemoveRevenueChangedListener({"FastConversionTracker.CheckIAPPurchase", &CheckIAPPurchase});
}

void FastConversionTracker::StartProgressTracking() {
    if (!PlayerPrefs::HasKey(PROGRESS_KEY))
        PlayerPrefs::SetInt(PROGRESS_KEY, OstrelData::Instance().SKAdNetworkProgressThreshold);
    _ProgressLevel = PlayerPrefs::GetInt(PROGRESS_KEY, 0);
    if (Core::UserData::GetProgress() < _ProgressLevel)
        Core::UserData::AddProgressListener({"FastConversionTracker.CheckProgress", &CheckProgress});
}

void FastConversionTracker::CheckProgress(int progress) {
    if (progress != _ProgressLevel) return;
    AddConversionValue(1);
    Core::UserData::RemoveProgressListener({"FastConversionTracker.CheckProgress", &CheckProgress});
}

void FastConversionTracker::StartTotalRevenueTracking() {
    if (!PlayerPrefs::HasKey(TOTAL_REVENUE_KEY))
        PlayerPrefs::SetString(TOTAL_REVENUE_KEY,
                               Tools::OstrelJson::Serialize(OstrelData::Instance().SKAdNetworkRevenueLevels));
    _TotalRevenueThresholds = StoredThresholds();
    // The last threshold is taken as the highest, here and where the listener is removed, so the
    // list must be in ascending order.
    if (!_TotalRevenueThresholds.empty() && RevenueTracker::GetTotalRevenue() < _TotalRevenueThresholds.back())
        RevenueTracker::AddRevenueChangedListener({"FastConversionTracker.CheckTotalRevenue", &CheckTotalRevenue});
}

void FastConversionTracker::CheckTotalRevenue(RevenueType /*type*/, float newTotalRevenue, float revenueAdded) {
    if (_TotalRevenueThresholds.empty()) return;
    const float previous = newTotalRevenue - revenueAdded;
    for (const float threshold : _TotalRevenueThresholds)
        if (previous <= threshold && threshold < newTotalRevenue) AddConversionValue(4);
    // Strict like the test in the loop: at exactly the last threshold its addition is still due,
    // so the listener has to stay.
    if (newTotalRevenue > _TotalRevenueThresholds.back())
        RevenueTracker::RemoveRevenueChangedListener({"FastConversionTracker.CheckTotalRevenue", &CheckTotalRevenue});
}

void FastConversionTracker::AddConversionValue(int addition) {
    if (!OstrelData::Instance().IsSKANActive) return;
    // Progress and purchase add 1 and 2 once, revenue adds 4 each time, so the sum can be taken
    // apart: 11 is both of them and two revenue thresholds.
    const int value = PlayerPrefs::GetInt(CONVERSION_VALUE_KEY, 0) + addition;
    Privacy::NativeConsentManager::UpdateConversionValue(value);
    PlayerPrefs::SetInt(CONVERSION_VALUE_KEY, value);
    Core::Log::Info(Core::Internal::Tag::DATA, "New SKAN value is: " + std::to_string(value));
}

// Clears the fields only; the stored thresholds and conversion value stay in PlayerPrefs, as they
// would after a restart.
void FastConversionTracker::ResetForTests() {
    _IAPRevenueThreshold = 0;
    _TotalRevenueThresholds.clear();
    _ProgressLevel = 0;
}

}  // namespace Velmo::Ostrel::GameData::Internal
