#pragma once
// A banner rule bound to its mediation's manager: the manager's Banner component and its
// LoadBannerComponent.

#include "sdk/monetization/AdTypeWrapperOf.h"
#include "sdk/monetization/IBannerController.h"

namespace Velmo::Ostrel::Monetization {

class BannerWrapper : public AdTypeWrapperOf<IBannerController, BannerWrapper> {
public:
    static constexpr const char* Name = "Banner";
    static constexpr auto Getter = &Internal::IAdManager::Banner;
    static constexpr auto Load = &Internal::IAdManager::LoadBannerComponent;

    explicit BannerWrapper(const MediationRule& rule) : AdTypeWrapperOf(rule) {}
};

}  // namespace Velmo::Ostrel::Monetization
