/*
 * Decides for each ad type whether the game gets the real controller or a placeholder. Each check
 * walks its gates from the top and ends either in Place, which puts a gating placeholder into the
 * slot, or in ActivateInternal, which brings back the stored controller or has the subclass make
 * one. All state lives in the three slots, so a check can be repeated at every load.
 */
#include "sdk/monetization/internal/BaseAdManager.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "platform/app/Debug.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/internal/BannerInsufficientDaysPlaceholder.h"
#include "sdk/monetization/internal/BannerLLPlaceholder.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/monetization/internal/BannerVipPlaceholder.h"
#include "sdk/monetization/internal/InterstitialFirstSessionPlaceholder.h"
#include "sdk/monetization/internal/InterstitialInsufficientDaysPlaceholder.h"
#include "sdk/monetization/internal/InterstitialLLPlaceholder.h"
#include "sdk/monetization/internal/InterstitialPlaceholder.h"
#include "sdk/monetization/internal/RewardedPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
using Admin::SuperUser;

// Compares the exact dynamic type, so a BannerVipPlaceholder does not count as a BannerPlaceholder
// although it derives from it. Null gives false, which makes the callers fill the slot.
template <typename Type, typename Component>
bool Is(const Component* component) {
    return component && typeid(*component) == typeid(Type);
}

// Read only in the first session: it refreshes the interstitial settings.
bool FirstSessionSkipped() {
    return Core::SessionTracker::IsFirstSessionEver() && Core::OstrelData::GetFirstSessionSkip();
}
}  // namespace

// The constant false lets a gate place its placeholder and report "nothing activated" in one
// return statement.
template <typename Placeholder, typename Slot>
bool BaseAdManager::Place(Slot& slot) {
    if (!Is<Placeholder>(slot.Active())) slot.Set(std::make_unique<Placeholder>());
    return false;
}

template <typename Plain, typename Slot>
bool BaseAdManager::ActivateInternal(Slot& slot, bool (IAdManager::*activate)(), const char* typeName) {
    // A controller made earlier is reused without a second Initialize, which would register its
    // listeners again. The result is false even though the real controller is now handed out, so
    // false does not mean that a placeholder is in place.
    if (auto* stored = slot.Stored()) {
        slot.SetStored();
        stored->RefreshAdUnitIds();
        return false;
    }
    bool activated = false;
    // An exception leaves activated false, so it ends in the plain placeholder just like a refused
    // activation.
    try {
        activated = (this->*activate)();
    } catch (...) {
        Core::Log::Error(Core::Internal::Tag::ADS, std::string("The ") + typeName + " component could not be made: " +
                                                       Platform::DescribeException(std::current_exception()));
    }
    if (activated) {
        // The activation operation may succeed without leaving a stored controller in the slot, or
        // with another component active; then there is nothing to initialize here.
        if (auto* controller = slot.Stored(); controller && slot.StoredIsActive()) controller->Initialize();
        return true;
    }
    if (!Is<Plain>(slot.Active())) slot.Set(std::make_unique<Plain>());
    return false;
}

bool BaseAdManager::ActivateBannerComponentInternal() {
    return ActivateInternal<BannerPlaceholder>(_bannerComp, &IAdManager::ActivateBannerComponent, "banner");
}

bool BaseAdManager::ActivateInterstitialComponentInternal() {
    return ActivateInternal<InterstitialPlaceholder>(_interstitialComp, &IAdManager::ActivateInterstitialComponent,
                                                     "interstitial");
}

bool BaseAdManager::ActivateRewardedVideoComponentInternal() {
    return ActivateInternal<RewardedPlaceholder>(_rewardedVideoComp, &IAdManager::ActivateRewardedVideoComponent,
                                                 "rewarded");
}

bool BaseAdManager::CheckBannerComponent() {
    // A forced status settles the matter before the ad-free, level and day gates are read.
    if (SuperUser::HasForcedAdsStatus()) {
        if (SuperUser::GetForcedAds()) return ActivateBannerComponentInternal();
        return Place<BannerVipPlaceholder>(_bannerComp);
    }
    if (Core::UserData::HasNoAds()) return Place<BannerVipPlaceholder>(_bannerComp);
    const int progress = Core::UserData::GetProgress();
    const int days = Core::SessionTracker::DaysSinceFirstOpen();
    const bool levelReached = progress >= Ads::BannerMinimumLevel();
    const bool daysReached = days >= Ads::BannerMinimumDays();
    // Example with minimums of level 5 and 2 days: progress 7 on day 0 activates under OR logic,
    // but otherwise falls to the days placeholder below. When both conditions fail, the days
    // placeholder wins over the level one.
    if (Ads::IsBannerConstraintLogicOr() && (levelReached || daysReached)) return ActivateBannerComponentInternal();
    if (!daysReached) return Place<BannerInsufficientDaysPlaceholder>(_bannerComp);
    if (levelReached) return ActivateBannerComponentInternal();
    return Place<BannerLLPlaceholder>(_bannerComp);
}

bool BaseAdManager::CheckInterstitialComponent() {
    // Only the presence of a forced status counts here, not its value. It skips the level and day
    // gates but not the first-session one.
    const bool forced = SuperUser::HasForcedAdsStatus();
    if (forced && FirstSessionSkipped()) return Place<InterstitialFirstSessionPlaceholder>(_interstitialComp);
    if (forced) return ActivateInterstitialComponentInternal();
    if (FirstSessionSkipped()) return Place<InterstitialFirstSessionPlaceholder>(_interstitialComp);
    // With a minimum level of 5, progress 4 is enough, so the controller is already made one level
    // early.
    const bool levelReached =
        Core::UserData::GetProgress() >= Ads::InterstitialMinimumLevel() - 1 || Ads::LowLevelInterstitialPreparation;
    const bool daysReached = Core::SessionTracker::DaysSinceFirstOpen() >= Ads::InterstitialMinimumDays();
    if (Ads::IsInterConstraintLogicOr() && (daysReached || levelReached))
        return ActivateInterstitialComponentInternal();
    if (!daysReached) return Place<InterstitialInsufficientDaysPlaceholder>(_interstitialComp);
    if (levelReached) return ActivateInterstitialComponentInternal();
    return Place<InterstitialLLPlaceholder>(_interstitialComp);
}

bool BaseAdManager::CheckRewardedVideoComponent() { return ActivateRewardedVideoComponentInternal(); }

// Null covers both a slot without a stored controller and one where a placeholder is handed out,
// so subclasses must test the result.
BaseBannerController* BaseAdManager::ActiveStoredBanner() const {
    return _bannerComp.StoredIsActive() ? _bannerComp.Stored() : nullptr;
}

BaseInterstitialController* BaseAdManager::ActiveStoredInterstitial() const {
    return _interstitialComp.StoredIsActive() ? _interstitialComp.Stored() : nullptr;
}

BaseRewardedController* BaseAdManager::ActiveStoredRewardedVideo() const {
    return _rewardedVideoComp.StoredIsActive() ? _rewardedVideoComp.Stored() : nullptr;
}

}  // namespace Velmo::Ostrel::Monetization::Internal
