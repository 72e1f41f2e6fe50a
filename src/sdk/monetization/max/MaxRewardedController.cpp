#include "sdk/monetization/max/MaxRewardedController.h"

#include "platform/loop/Time.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/AdCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;

RewardedAttemptResult ToAttemptResult(AdsVendor::ShowResult result) {
    switch (result) {
        case AdsVendor::ShowResult::Success: return RewardedAttemptResult::Success;
        case AdsVendor::ShowResult::Aborted: return RewardedAttemptResult::Aborted;
        case AdsVendor::ShowResult::NoFill: return RewardedAttemptResult::NoFill;
        case AdsVendor::ShowResult::NoConnection: return RewardedAttemptResult::NoConnection;
        case AdsVendor::ShowResult::FailedToPlay: return RewardedAttemptResult::FailedToPlay;
    }
    return RewardedAttemptResult::FailedToPlay;
}
}  // namespace

bool MaxRewardedController::IsReady() const { return _isActivated && AdsVendor::Instance().IsInitialized(); }

void MaxRewardedController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                 Callback callback) {
    _lastImpressionTime = Platform::Time::RealtimeSinceStartup();
    // The ad covers the game: the SDK is paused for it until it answers.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::RewardedVideo);
    AdsVendor::Instance().Show(AdsVendor::Format::Rewarded, screen.name, reason,
                               [ecpm = LoadedAdEcpm(), callback = std::move(callback)](AdsVendor::ShowResult result) {
                                   Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
                                   // The ad that played was one the SDK had filled.
                                   if (result == AdsVendor::ShowResult::Success ||
                                       result == AdsVendor::ShowResult::Aborted)
                                       Tools::Internal::ListenerControlExtensions::SafeInvoke(
                                           AdCallbacks::OnRewardedAdLoadPersistent, static_cast<float>(ecpm / 1000));
                                   Tools::Internal::ListenerControlExtensions::SafeInvoke(callback,
                                                                                          ToAttemptResult(result));
                               });
}

float MaxRewardedController::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup() - _lastImpressionTime);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
