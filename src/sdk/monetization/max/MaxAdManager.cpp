#include "sdk/monetization/max/MaxAdManager.h"

#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

void MaxAdManager::LoadBannerComponent() {
    if (!_banner) _banner = std::make_unique<MaxBannerController>();
}

void MaxAdManager::LoadInterstitialComponent() {
    if (!_interstitial) _interstitial = std::make_unique<MaxInterstitialController>();
}

void MaxAdManager::LoadRewardedComponent() {
    if (!_rewarded) _rewarded = std::make_unique<MaxRewardedController>();
}

void MaxAdManager::InitializeSDK() {
    if (InitInvoked) return;
    InitInvoked = true;
    Platform::Vendors::AdsVendor& vendor = Platform::Vendors::AdsVendor::Instance();
    vendor.Initialize(nullptr);
    vendor.SetMuted(GameData::RemoteConfigManager::GetBoolValue("OST_max_ads_muted", true));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
