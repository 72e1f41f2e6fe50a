#pragma once
// The player's lifetime revenue in US dollars: ad revenue per ad type and purchase revenue, each
// plain and equalized by the factor of the day since the first open (zeroth-day: OstrelData's
// RevenueEqualizerFactors, third-day: FilteredRevenueEqualizerFactors; a day past a list's end
// gives 1). Every addition is stored at once under "OST." preferences ("OST.AdRevenue." + the ad
// type's name + "", "_Eq0" or "_Eq3"; "OST.TotalMoneySpent" + the same suffixes), turned into the
// milestone events of OstrelData's revenue lists for analytics, attribution and the social
// network, and announced to the revenue listeners (changed, then added), each called isolated.
// A missing or negative stored total counts as 0.
//
// Milestones: a level in dollars fires "reached" when the total passes it (previous < level <=
// new), "recurred" when the total passes a new multiple of it (once per addition however many);
// events name a level by its cents rounded half to even ("Revenue_Reached_12" for 0.125), the
// equalized maps by their keys as they are.
//
// Process-wide static state, loaded from the store on first use. Main thread.

#include <map>
#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/RevenueType.h"
#include "sdk/monetization/AdType.h"

namespace Velmo::Ostrel::GameData {

class RevenueTracker {
public:
    using ChangedListener = Tools::Internal::Listener<RevenueType, float, float>;
    using AddedListener = Tools::Internal::Listener<RevenueType, float>;

    static constexpr const char* DEFAULT_REVENUE_TYPE = "";
    static constexpr const char* EQUALIZED_ZEROTH_DAY_REVENUE_TYPE = "_Eq0";
    static constexpr const char* EQUALIZED_THIRD_DAY_REVENUE_TYPE = "_Eq3";
    static constexpr const char* AD_REVENUE_PREFIX = "OST.AdRevenue.";
    static constexpr const char* TOTAL_MONEY_SPENT_KEY = "OST.TotalMoneySpent";
    static constexpr const char* FIRST_PURCHASE_ELIGIBILITY_KEY = "OST.FirstPurchaseEligibility";

    RevenueTracker() = delete;

    // The early start-up step: a new user may still make the first purchase.
    static void Init();

    // One tracked impression of that eCPM (dollars per thousand); a negative eCPM is ignored.
    static void AddAdRevenue(float ecpm, Monetization::AdType adType);
    // One completed purchase of that price in dollars.
    static void AddIAPRevenue(float revenue);

    static void AddRevenueChangedListener(const ChangedListener& listener) { _OnRevenueChangedEvent.Add(listener); }
    static void RemoveRevenueChangedListener(const ChangedListener& listener) { _OnRevenueChangedEvent.Remove(listener); }
    static void AddRevenueAddedListener(const AddedListener& listener) { _OnRevenueAddedEvent.Add(listener); }
    static void RemoveRevenueAddedListener(const AddedListener& listener) { _OnRevenueAddedEvent.Remove(listener); }

    // Banner, Inter and Rewarded ad revenue and the purchase revenue, of the form asked.
    static float GetTotalRevenue();
    static float GetTotalRevenueZerothDayEqualized();
    static float GetTotalRevenueThirdDayEqualized();
    static float GetTotalAdRevenue();
    // The total purchase revenue in US dollars.
    static float GetIAPRevenue() { return _IAPRevenue; }
    static float GetBannerRevenue();
    static float GetInterRevenue();
    static float GetRewardedRevenue();
    static float GetTotalPurchased();

    // The revenue times today's factor.
    static float GetZerothDayEqualizedRevenue(float revenue);
    static float GetThirdDayEqualizedRevenue(float revenue);

    // Whether the stored purchase total is zero.
    static bool IsFirstPurchase();
    static bool GetFirstPurchaseEligibility();
    static void SetFirstPurchaseEligibility(int value);

    // The admin panel's text: eleven "name: value" lines.
    static std::string GetServiceLog();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    using RevenueDict = std::map<Monetization::AdType, float>;

    static void EnsureLoaded();
    // The stored total of the key plus the amount, stored back; the new total.
    static float AddStored(const std::string& key, float amount);
    // The stored total of the key; missing or negative: 0.
    static float Stored(const std::string& key);
    static float Sum(const RevenueDict& revenue, float purchased);
    static void CheckPlainMilestones(float total, float added);
    static void CheckEqualizedMilestones(const char* suffix, float total, float added);
    static void Announce(RevenueType type, float added);

    static inline bool _loaded = false;
    static inline RevenueDict _AdRevenueDict;
    static inline float _IAPRevenue = 0;
    static inline RevenueDict _ZerothDayEqualizedAdRevenueDict;
    static inline float _ZerothDayEqualizedIAPRevenue = 0;
    static inline RevenueDict _ThirdDayEqualizedAdRevenueDict;
    static inline float _ThirdDayEqualizedIAPRevenue = 0;
    static inline Tools::Internal::ListenerList<RevenueType, float, float> _OnRevenueChangedEvent;
    static inline Tools::Internal::ListenerList<RevenueType, float> _OnRevenueAddedEvent;
};

}  // namespace Velmo::Ostrel::GameData
