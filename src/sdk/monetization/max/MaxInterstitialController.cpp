#include "sdk/monetization/max/MaxInterstitialController.h"

#include "platform/loop/Time.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/PenaltyManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;

AdAttemptResult ToAttemptResult(AdsVendor::ShowResult result) {
    switch (result) {
        case AdsVendor::ShowResult::Success:
        case AdsVendor::ShowResult::Aborted: return AdAttemptResult::Success;
        case AdsVendor::ShowResult::NoFill: return AdAttemptResult::NoFill;
        case AdsVendor::ShowResult::NoConnection: return AdAttemptResult::NoConnection;
        case AdsVendor::ShowResult::FailedToPlay: return AdAttemptResult::FailedToPlay;
    }
    return AdAttemptResult::FailedToPlay;
}

// What the revenue tracking, the load listeners and the offline penalty learn of an attempt.
void Report(const AdsVendor::ShowAnswer& answer, AdAttemptResult result) {
    if (result == AdAttemptResult::Success) {
        GameData::RevenueTracker::AddAdRevenue(static_cast<float>(answer.revenue * 1000.0), AdType::Inter);
        // The ad that played was one the SDK had filled.
        AdCallbacks::RaiseInterstitialAdLoaded(static_cast<float>(answer.revenue));
    }
    if (result == AdAttemptResult::Success || result == AdAttemptResult::NoFill)
        PenaltyManager::RegisterInterstitialWatched();
    else if (result == AdAttemptResult::NoConnection)
        PenaltyManager::RegisterInterstitialMissed();
}
}  // namespace

void MaxInterstitialController::Initialize() {
    if (AdsVendor::Instance().IsInitialized()) Activate();
}

bool MaxInterstitialController::IsReady() const { return _isActivated && AdsVendor::Instance().IsInitialized(); }

AdAttemptResult MaxInterstitialController::CanShow(const AdConditionModifier*) {
    return IsReady() ? AdAttemptResult::Success : AdAttemptResult::NotReady;
}

void MaxInterstitialController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                     Callback callback, const AdConditionModifier*) {
    _lastImpressionTime = Platform::Time::RealtimeSinceStartup();
    // The ad covers the game: the SDK is paused for it until it answers.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Interstitial);
    AdsVendor::Instance().Show(AdsVendor::Format::Interstitial, screen.name, reason,
                               [callback = std::move(callback)](const AdsVendor::ShowAnswer& answer) {
                                   Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
                                   const AdAttemptResult result = ToAttemptResult(answer.result);
                                   Report(answer, result);
                                   Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, result);
                                   if (result == AdAttemptResult::Success) AdCallbacks::RaiseInterstitialAdDismissed();
                               });
}

float MaxInterstitialController::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup() - _lastImpressionTime);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
