#pragma once
// The player's lifetime revenue in US dollars: plain ad revenue per ad type and the plain purchase
// total, each addition stored at once ("OST.AdRevenue." + the ad type's name, "OST.TotalMoneySpent")
// and announced to the revenue listeners, through SafeInvoke: first those told the new total,
// then those told the addition.
//
// Built so far: the plain totals and the listeners. The equalized totals, the milestone events and
// the first-purchase eligibility come with revenue tracking. Main thread.

#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/RevenueType.h"
#include "sdk/monetization/AdType.h"

namespace Velmo::Ostrel::GameData {

class RevenueTracker {
public:
    using RevenueChangedListener = Tools::Internal::Listener<RevenueType, float, float>;
    using RevenueAddedListener = Tools::Internal::Listener<RevenueType, float>;

    static constexpr const char* AD_REVENUE_PREFIX = "OST.AdRevenue.";
    static constexpr const char* TOTAL_MONEY_SPENT_KEY = "OST.TotalMoneySpent";

    RevenueTracker() = delete;

    // One tracked ad impression of that eCPM (US dollars per thousand); a negative eCPM is ignored.
    static void AddAdRevenue(float ecpm, Monetization::AdType adType);
    // One completed purchase at that price in US dollars.
    static void AddIAPRevenue(float revenue);

    // Called with the revenue's type, the new total revenue and the revenue added.
    static void AddRevenueChangedListener(const RevenueChangedListener& listener) {
        _OnRevenueChangedEvent.Add(listener);
    }
    static void RemoveRevenueChangedListener(const RevenueChangedListener& listener) {
        _OnRevenueChangedEvent.Remove(listener);
    }
    // Called with the revenue's type and the revenue added.
    static void AddRevenueAddedListener(const RevenueAddedListener& listener) { _OnRevenueAddedEvent.Add(listener); }
    static void RemoveRevenueAddedListener(const RevenueAddedListener& listener) {
        _OnRevenueAddedEvent.Remove(listener);
    }

    // Banner, interstitial and rewarded revenue plus the purchase total.
    static float GetTotalRevenue();
    static float GetTotalAdRevenue();
    static float GetBannerRevenue() { return AdRevenue(Monetization::AdType::Banner); }
    static float GetInterRevenue() { return AdRevenue(Monetization::AdType::Inter); }
    static float GetRewardedRevenue() { return AdRevenue(Monetization::AdType::Rewarded); }
    // The plain purchase total.
    static float GetTotalPurchased();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    // A stored total; missing or negative reads as 0.
    static float Stored(const char* key);
    static float AdRevenue(Monetization::AdType adType);
    static void Announce(RevenueType type, float added);

    static inline Tools::Internal::ListenerList<RevenueType, float, float> _OnRevenueChangedEvent;
    static inline Tools::Internal::ListenerList<RevenueType, float> _OnRevenueAddedEvent;
};

}  // namespace Velmo::Ostrel::GameData
