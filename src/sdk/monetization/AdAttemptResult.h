#pragma once
// The outcome of an interstitial show request.

#include <string>

namespace Velmo::Ostrel::Monetization {

enum class AdAttemptResult {
    Success = 1,
    FailedToPlay = -80,
    SceneRestriction = -81,
    LowLevel = -90,
    NoAds = -91,
    Cooldown = -92,
    LevelCooldown = -921,
    BGTimeout = -922,
    NoConnection = -93,
    NoConnectionWithFill = -931,
    LowEcpm = -95,
    InsufficientDays = -96,
    SessionLimit = -97,
    NoAdFirstSession = -98,
    NoFill = -99,
    NoFillFirstRequest = -991,
    NotReady = -100,
};

// The member's name ("NoConnection"); a value without a member gives its number.
std::string AdAttemptResultName(AdAttemptResult result);

}  // namespace Velmo::Ostrel::Monetization
