#include "sdk/monetization/internal/AdManagerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/monetization/internal/InterstitialPlaceholder.h"
#include "sdk/monetization/internal/RewardedPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

void AdManagerPlaceholder::LoadBannerComponent() { _banner = std::make_unique<BannerPlaceholder>(); }
void AdManagerPlaceholder::LoadInterstitialComponent() { _interstitial = std::make_unique<InterstitialPlaceholder>(); }
void AdManagerPlaceholder::LoadRewardedComponent() { _rewarded = std::make_unique<RewardedPlaceholder>(); }

void AdManagerPlaceholder::InitializeSDK() {
    if (InitInvoked) return;
    InitInvoked = true;
    Core::Log::Info(Core::Internal::Tag::ADS, "Ad manager placeholder initialized.");
}

}  // namespace Velmo::Ostrel::Monetization::Internal
