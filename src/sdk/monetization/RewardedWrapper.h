#pragma once
// A rewarded rule bound to its mediation's manager: the manager's RewardedVideo component and its
// LoadRewardedComponent.

#include "sdk/monetization/AdTypeWrapperOf.h"
#include "sdk/monetization/IRewardedController.h"

namespace Velmo::Ostrel::Monetization {

class RewardedWrapper : public AdTypeWrapperOf<IRewardedController, RewardedWrapper> {
public:
    static constexpr const char* Name = "Rewarded";
    static constexpr auto Getter = &Internal::IAdManager::RewardedVideo;
    static constexpr auto Load = &Internal::IAdManager::LoadRewardedComponent;

    explicit RewardedWrapper(const MediationRule& rule) : AdTypeWrapperOf(rule) {}
};

}  // namespace Velmo::Ostrel::Monetization
