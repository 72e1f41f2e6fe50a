#pragma once
// An interstitial rule bound to its mediation's manager: the manager's Interstitial component and its
// LoadInterstitialComponent.

#include "sdk/monetization/AdTypeWrapperOf.h"
#include "sdk/monetization/IInterstitialController.h"

namespace Velmo::Ostrel::Monetization {

class InterstitialWrapper : public AdTypeWrapperOf<IInterstitialController, InterstitialWrapper> {
public:
    static constexpr const char* Name = "Interstitial";
    static constexpr auto Getter = &Internal::IAdManager::Interstitial;
    static constexpr auto Load = &Internal::IAdManager::LoadInterstitialComponent;

    explicit InterstitialWrapper(const MediationRule& rule) : AdTypeWrapperOf(rule) {}
};

}  // namespace Velmo::Ostrel::Monetization
