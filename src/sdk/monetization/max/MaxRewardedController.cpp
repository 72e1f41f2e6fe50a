#include "sdk/monetization/max/MaxRewardedController.h"

#include "platform/loop/Time.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RevenueTracker.h"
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

void MaxRewardedController::Initialize() {
    if (AdsVendor::Instance().IsInitialized()) Activate();
}

bool MaxRewardedController::IsReady() const { return _isActivated && AdsVendor::Instance().IsInitialized(); }

void MaxRewardedController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                 Callback callback) {
    _lastImpressionTime = Platform::Time::RealtimeSinceStartup();
    // The ad covers the game: the SDK is paused for it until it answers.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::RewardedVideo);
    AdsVendor::Instance().Show(AdsVendor::Format::Rewarded, screen.name, reason,
                               [callback = std::move(callback)](const AdsVendor::ShowAnswer& answer) {
                                   Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
                                   const RewardedAttemptResult result = ToAttemptResult(answer.result);
                                   if (result == RewardedAttemptResult::Success)
                                       GameData::RevenueTracker::AddAdRevenue(
                                           static_cast<float>(answer.revenue * 1000.0), AdType::Rewarded);
                                   // The ad that played, to its end or not, was one the SDK had filled.
                                   if (result == RewardedAttemptResult::Success ||
                                       result == RewardedAttemptResult::Aborted) {
                                       AdCallbacks::RaiseRewardedAdLoaded(static_cast<float>(answer.revenue));
                                       AdCallbacks::RaiseRewardedAdDismissed();
                                   }
                                   Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, result);
                               });
}

float MaxRewardedController::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup() - _lastImpressionTime);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
