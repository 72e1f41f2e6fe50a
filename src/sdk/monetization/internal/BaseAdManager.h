#pragma once
// What every mediation's ad manager shares: per ad type the component it hands out and the real
// controller it stored (AdComponentSlot.h), and the gates that choose between that controller and
// a gating placeholder at every load.
//
// Banner gates, in order (progress: UserData::GetProgress; days: SessionTracker::
// DaysSinceFirstOpen; minimums and logic: the banner configuration): the admin forced ads on:
// activate; forced off: BannerVipPlaceholder; the player is ad-free: BannerVipPlaceholder; OR
// logic and (progress or days reach their minimum): activate; too few days:
// BannerInsufficientDaysPlaceholder; progress reaches the minimum: activate; else
// BannerLLPlaceholder.
// Interstitial gates, in order (the first-session condition: the first session ever and the
// configuration skips it; the level condition: progress >= minimum level - 1, or the facade
// prepares a low-level interstitial): a forced status and the first-session condition:
// InterstitialFirstSessionPlaceholder; a forced status (on or off): activate; the first-session
// condition: InterstitialFirstSessionPlaceholder; OR logic and (the day or the level condition):
// activate; too few days: InterstitialInsufficientDaysPlaceholder; the level condition: activate;
// else InterstitialLLPlaceholder. The ad-free status does not gate interstitials: their controller
// refuses the show itself. The rewarded gate always activates.
//
// Activating: a stored controller is handed out again (activated when it was not active) and
// refreshes its ad units; otherwise the manager's activation operation makes the controller, which
// is then initialized; when that fails (false or an exception, logged under "ADS") the plain
// placeholder of the type stays or comes. A gating placeholder already in place stays; another one
// comes new. The checks return true only when the activation operation ran and succeeded.
// Main thread.

#include <memory>

#include "sdk/monetization/internal/AdComponentSlot.h"
#include "sdk/monetization/internal/BaseBannerController.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"
#include "sdk/monetization/internal/IAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseAdManager : public IAdManager {
public:
    IBannerController* Banner() override { return _bannerComp.Active(); }
    IInterstitialController* Interstitial() override { return _interstitialComp.Active(); }
    IRewardedController* RewardedVideo() override { return _rewardedVideoComp.Active(); }
    void LoadBannerComponent() override { CheckBannerComponent(); }
    void LoadInterstitialComponent() override { CheckInterstitialComponent(); }
    void LoadRewardedComponent() override { CheckRewardedVideoComponent(); }

    bool CheckBannerComponent();
    bool CheckInterstitialComponent();
    bool CheckRewardedVideoComponent();
    bool ActivateBannerComponentInternal();
    bool ActivateInterstitialComponentInternal();
    bool ActivateRewardedVideoComponentInternal();

    IBannerController* BannerComponent() const { return _bannerComp.Active(); }
    IInterstitialController* InterstitialComponent() const { return _interstitialComp.Active(); }
    IRewardedController* RewardedVideoComponent() const { return _rewardedVideoComp.Active(); }
    void SetBannerComponent(std::unique_ptr<IBannerController> component) { _bannerComp.Set(std::move(component)); }
    void SetInterstitialComponent(std::unique_ptr<IInterstitialController> component) {
        _interstitialComp.Set(std::move(component));
    }
    void SetRewardedVideoComponent(std::unique_ptr<IRewardedController> component) {
        _rewardedVideoComp.Set(std::move(component));
    }

protected:
    // For the subclasses: set by the first InitializeSDK, so that later calls do nothing.
    bool InitInvoked = false;

    // The stored controller when it is the component handed out now, else null.
    BaseBannerController* ActiveStoredBanner() const;
    BaseInterstitialController* ActiveStoredInterstitial() const;
    BaseRewardedController* ActiveStoredRewardedVideo() const;

private:
    template <typename Plain, typename Slot>
    bool ActivateInternal(Slot& slot, bool (IAdManager::*activate)(), const char* typeName);
    template <typename Placeholder, typename Slot>
    static bool Place(Slot& slot);

    AdComponentSlot<IBannerController, BaseBannerController> _bannerComp;
    AdComponentSlot<IInterstitialController, BaseInterstitialController> _interstitialComp;
    AdComponentSlot<IRewardedController, BaseRewardedController> _rewardedVideoComp;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
