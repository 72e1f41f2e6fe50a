#pragma once
// Early value signals of a new player. Everywhere: "first_iap_completed" to analytics, the social
// network and attribution, once per install, when the purchase total reaches the stored threshold
// (OstrelData's SKAdNetworkIAPRevenueThreshold, stored at first use). On iPhone with IsSKANActive
// also the ad-network conversion value, through the native consent service: +1 at the stored
// progress level, +2 at the purchase milestone, +4 for each total-revenue threshold passed (each
// stored at first use too). Each milestone's listener is registered only while it is ahead and
// removes itself once reached. Main thread.

#include <vector>

#include "sdk/gamedata/RevenueType.h"

namespace Velmo::Ostrel::GameData::Internal {

class FastConversionTracker {
public:
    static constexpr const char* IAP_REVENUE_KEY = "OST.SKAdNetworkIAPRevenue";
    static constexpr const char* TOTAL_REVENUE_KEY = "OST.SKAdNetworkTotalRevenue";
    static constexpr const char* PROGRESS_KEY = "OST.SKAdNetworkProgress";
    static constexpr const char* CONVERSION_VALUE_KEY = "OST.SKAdConversionValue";
    static constexpr const char* FIRST_IAP_COMPLETED_EVENT = "first_iap_completed";

    FastConversionTracker() = delete;

    // The late start-up step.
    static void Init();

    static float IAPRevenueThreshold() { return _IAPRevenueThreshold; }
    static const std::vector<float>& TotalRevenueThresholds() { return _TotalRevenueThresholds; }
    static int ProgressLevel() { return _ProgressLevel; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static bool ConversionValuesActive();
    static void StartPurchaseTracking();
    static void StartProgressTracking();
    static void StartTotalRevenueTracking();
    static void CheckIAPPurchase(RevenueType type, float totalRevenue, float newRevenue);
    static void CheckProgress(int progress);
    static void CheckTotalRevenue(RevenueType type, float newTotalRevenue, float revenueAdded);
    static void AddConversionValue(int addition);

    static inline float _IAPRevenueThreshold = 0;
    static inline std::vector<float> _TotalRevenueThresholds;
    static inline int _ProgressLevel = 0;
};

}  // namespace Velmo::Ostrel::GameData::Internal
