#pragma once
// The outcome of a rewarded show request; a code shared with AdAttemptResult means the same.

#include <string>

namespace Velmo::Ostrel::Monetization {

enum class RewardedAttemptResult {
    Success = 1,
    Aborted = -1,
    FailedToPlay = -80,
    NoAds = -91,
    Cooldown = -92,
    NoConnection = -93,
    NoConnectionWithFill = -931,
    NoFill = -99,
    NoFillFirstRequest = -991,
    NotReady = -100,
};

// The member's name ("Aborted"); a value without a member gives its number.
std::string RewardedAttemptResultName(RewardedAttemptResult result);

}  // namespace Velmo::Ostrel::Monetization
