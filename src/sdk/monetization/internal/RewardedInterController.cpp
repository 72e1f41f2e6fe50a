/*
 * Chooses between the interstitial and the rewarded controller by comparing their loaded eCPMs.
 * Nothing about the choice is stored: NextAdType works it out anew at each call, so the answer can
 * change between two calls as ads load. The controllers are also fetched from Ads each time,
 * because they can be replaced. The only state kept is the coefficient, refreshed by the fetch
 * listener.
 */
#include "sdk/monetization/internal/RewardedInterController.h"

#include <memory>

#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/AdConditionModifier.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
std::unique_ptr<RewardedInterController>& Held() {
    static std::unique_ptr<RewardedInterController> instance;
    return instance;
}

// A missing controller counts as an eCPM of 0, the same as having no loaded value.
double EcpmOf(const IAdComponent* component) { return component ? component->LoadedAdEcpm() : 0; }
}  // namespace

RewardedInterController& RewardedInterController::Instance() {
    std::unique_ptr<RewardedInterController>& held = Held();
    // Uses new directly because the constructor is private and make_unique could not reach it.
    if (!held) held.reset(new RewardedInterController());
    return *held;
}

void RewardedInterController::ResetForTests() {
    // The listener points at the instance, so it is removed before the instance is destroyed;
    // otherwise a later fetch would call into freed memory.
    if (std::unique_ptr<RewardedInterController>& held = Held()) {
        try {
            GameData::RemoteConfigManager::RemoveFetchListener(held->_fetchListener);
        } catch (...) {
            // No remote configuration left to hold the listener.
        }
    }
    Held().reset();
}

RewardedInterController::RewardedInterController()
    : _fetchListener("ReadCoefficient", this, &RewardedInterController::ReadCoefficient) {
    // Reads once at the start, so the first show need not wait for a fetch to get the configured
    // value.
    ReadCoefficient();
    GameData::RemoteConfigManager::AddFetchListener(_fetchListener);
}

void RewardedInterController::ReadCoefficient() {
    _interCoefficient = GameData::RemoteConfigManager::GetFloatValue(COEFFICIENT_KEY, DefaultCoefficient);
}

AdType RewardedInterController::NextAdType() const {
    const double inter = EcpmOf(Ads::Interstitial());
    const double rewarded = EcpmOf(Ads::RewardedVideo());
    // With the default 999, an interstitial at 20 beats a rewarded ad at 0.01 (9.99) but loses to
    // one at 0.05 (49.95). When both are 0 the comparison is false and the answer is Rewarded.
    return inter > rewarded * static_cast<double>(_interCoefficient) ? AdType::Inter : AdType::Rewarded;
}

// Asks both controllers without looking at the eCPM choice; one ready ad is enough.
bool RewardedInterController::IsReady() const {
    const IInterstitialController* inter = Ads::Interstitial();
    const IRewardedController* rewarded = Ads::RewardedVideo();
    return (inter && inter->IsReady()) || (rewarded && rewarded->IsReady());
}

float RewardedInterController::TimeSinceLastImpression() const {
    if (NextAdType() == AdType::Inter) {
        const IInterstitialController* inter = Ads::Interstitial();
        return inter ? inter->TimeSinceLastImpression() : 0;
    }
    const IRewardedController* rewarded = Ads::RewardedVideo();
    return rewarded ? rewarded->TimeSinceLastImpression() : 0;
}

// Returns the chosen ad's own eCPM, without the coefficient: for 20 against 0.05 it gives 0.05,
// not 20.
double RewardedInterController::LoadedAdEcpm() const {
    return NextAdType() == AdType::Inter ? EcpmOf(Ads::Interstitial()) : EcpmOf(Ads::RewardedVideo());
}

void RewardedInterController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                   IRewardedController::Callback callback) {
    using Tools::Internal::ListenerControlExtensions;
    IInterstitialController* inter = NextAdType() == AdType::Inter ? Ads::Interstitial() : nullptr;
    IRewardedController* rewarded = inter ? nullptr : Ads::RewardedVideo();
    if (inter) {
        // Lives only until this call ends, so the interstitial must read it during Show and not
        // keep the pointer.
        AdConditionModifier modifier;
        modifier.MinimumLevel = 0;
        modifier.Cooldown = 0;
        modifier.IgnoreNoAds = true;
        modifier.ResetCooldown = false;
        modifier.MinimumEcpm = -1.0;
        modifier.MaxAdsPerSession = -1;
        // The interstitial's code as it is, codes outside the rewarded list included.
        inter->Show(screen, reason,
                    IInterstitialController::Callback("RewardedInterCallback",
                                                      [callback](AdAttemptResult result) {
                                                          // The lambda holds its own copy of the callback,
                                                          // since the result may arrive after this method has
                                                          // returned. The cast keeps the numeric value.
                                                          if (callback)
                                                              ListenerControlExtensions::SafeInvoke(
                                                                  callback, static_cast<RewardedAttemptResult>(result));
                                                      }),
                    &modifier);
    } else if (rewarded) {
        rewarded->Show(screen, reason, std::move(callback));
    } else if (callback) {
        // No controller to ask (before the facade's start): the show is still answered once.
        ListenerControlExtensions::SafeInvoke(callback, RewardedAttemptResult::NotReady);
    }
    // Written after the show call, so it replaces whatever type was set during that call; it is
    // also set when no controller was there.
    Ads::LastShownFullscreenAdType = AdType::RewardedInter;
}

}  // namespace Velmo::Ostrel::Monetization::Internal
