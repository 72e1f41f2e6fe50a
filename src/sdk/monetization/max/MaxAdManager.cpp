#include "sdk/monetization/max/MaxAdManager.h"

#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

MaxAdManager::MaxAdManager() : _alive(std::make_shared<bool>(true)) {}

MaxAdManager::~MaxAdManager() { *_alive = false; }

void MaxAdManager::InitializeSDK() {
    if (InitInvoked) return;
    InitInvoked = true;
    Platform::Vendors::AdsVendor& vendor = Platform::Vendors::AdsVendor::Instance();
    vendor.Initialize([this, alive = _alive] {
        if (*alive) OnSdkInitialized();
    });
    vendor.SetMuted(GameData::RemoteConfigManager::GetBoolValue("OST_max_ads_muted", true));
}

void MaxAdManager::OnSdkInitialized() {
    if (IAdComponent* banner = ActiveStoredBanner()) banner->Activate();
    if (IAdComponent* interstitial = ActiveStoredInterstitial()) interstitial->Activate();
    if (IAdComponent* rewarded = ActiveStoredRewardedVideo()) rewarded->Activate();
}

bool MaxAdManager::ActivateBannerComponent() {
    SetBannerComponent(std::make_unique<MaxBannerController>());
    return true;
}

bool MaxAdManager::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<MaxInterstitialController>());
    return true;
}

bool MaxAdManager::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<MaxRewardedController>());
    return true;
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
