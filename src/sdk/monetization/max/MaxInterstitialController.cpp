#include "sdk/monetization/max/MaxInterstitialController.h"

#include "platform/loop/Time.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/AdCallbacks.h"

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
}  // namespace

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
                               [ecpm = LoadedAdEcpm(), callback = std::move(callback)](AdsVendor::ShowResult result) {
                                   Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
                                   // The ad that played was one the SDK had filled.
                                   if (result == AdsVendor::ShowResult::Success ||
                                       result == AdsVendor::ShowResult::Aborted)
                                       Tools::Internal::ListenerControlExtensions::SafeInvoke(
                                           AdCallbacks::OnInterstitialAdLoadPersistent, static_cast<float>(ecpm / 1000));
                                   Tools::Internal::ListenerControlExtensions::SafeInvoke(callback,
                                                                                          ToAttemptResult(result));
                               });
}

float MaxInterstitialController::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup() - _lastImpressionTime);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
