#include "sdk/gamedata/RevenueTracker.h"

#include <string>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Platform::PlayerPrefs;

std::string AdRevenueKey(Monetization::AdType adType) {
    return RevenueTracker::AD_REVENUE_PREFIX + Monetization::AdTypeName(adType);
}
}  // namespace

float RevenueTracker::Stored(const char* key) {
    const float stored = PlayerPrefs::GetFloat(key, 0);
    return stored < 0 ? 0 : stored;
}

float RevenueTracker::AdRevenue(Monetization::AdType adType) { return Stored(AdRevenueKey(adType).c_str()); }

void RevenueTracker::AddAdRevenue(float ecpm, Monetization::AdType adType) {
    if (ecpm < 0) return;
    const float revenue = ecpm / 1000;
    PlayerPrefs::SetFloat(AdRevenueKey(adType), AdRevenue(adType) + revenue);
    Announce(static_cast<RevenueType>(adType), revenue);
}

void RevenueTracker::AddIAPRevenue(float revenue) {
    PlayerPrefs::SetFloat(TOTAL_MONEY_SPENT_KEY, GetTotalPurchased() + revenue);
    Announce(RevenueType::IAP, revenue);
}

void RevenueTracker::Announce(RevenueType type, float added) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnRevenueChangedEvent, type, GetTotalRevenue(), added);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnRevenueAddedEvent, type, added);
}

float RevenueTracker::GetTotalAdRevenue() { return GetBannerRevenue() + GetInterRevenue() + GetRewardedRevenue(); }

float RevenueTracker::GetTotalRevenue() { return GetTotalAdRevenue() + GetTotalPurchased(); }

float RevenueTracker::GetTotalPurchased() { return Stored(TOTAL_MONEY_SPENT_KEY); }

void RevenueTracker::ResetForTests() {
    _OnRevenueChangedEvent.Clear();
    _OnRevenueAddedEvent.Clear();
}

}  // namespace Velmo::Ostrel::GameData
