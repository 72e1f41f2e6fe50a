/*
 * Stands in for a real mediation: starting it contacts no SDK, and activating an ad type installs
 * a placeholder component and reports success.
 */
#include "sdk/monetization/internal/AdManagerPlaceholder.h"

#include <memory>

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/monetization/internal/InterstitialPlaceholder.h"
#include "sdk/monetization/internal/RewardedPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

void AdManagerPlaceholder::InitializeSDK() {
    // The flag is set before the log line, so repeated starts return here and the message appears
    // once.
    if (InitInvoked) return;
    InitInvoked = true;
    Core::Log::Info(Core::Internal::Tag::ADS, "Ad manager placeholder initialized.");
}

// Returns true without a condition, as making a placeholder waits for no SDK; the two activations
// below work alike.
bool AdManagerPlaceholder::ActivateBannerComponent() {
    SetBannerComponent(std::make_unique<BannerPlaceholder>());
    return true;
}

bool AdManagerPlaceholder::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<InterstitialPlaceholder>());
    return true;
}

bool AdManagerPlaceholder::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<RewardedPlaceholder>());
    return true;
}

}  // namespace Velmo::Ostrel::Monetization::Internal
