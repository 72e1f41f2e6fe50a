/*
 * Turns an interstitial show outcome into its name, with a number as the fallback for values
 * outside the enum.
 */
#include "sdk/monetization/AdAttemptResult.h"

namespace Velmo::Ostrel::Monetization {

std::string AdAttemptResultName(AdAttemptResult result) {
    using enum AdAttemptResult;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new member that lacks a name.
    switch (result) {
        case Success: return "Success";
        case FailedToPlay: return "FailedToPlay";
        case SceneRestriction: return "SceneRestriction";
        case LowLevel: return "LowLevel";
        case NoAds: return "NoAds";
        case Cooldown: return "Cooldown";
        case LevelCooldown: return "LevelCooldown";
        case BGTimeout: return "BGTimeout";
        case NoConnection: return "NoConnection";
        case NoConnectionWithFill: return "NoConnectionWithFill";
        case LowEcpm: return "LowEcpm";
        case InsufficientDays: return "InsufficientDays";
        case SessionLimit: return "SessionLimit";
        case NoAdFirstSession: return "NoAdFirstSession";
        case NoFill: return "NoFill";
        case NoFillFirstRequest: return "NoFillFirstRequest";
        case NotReady: return "NotReady";
    }
    // Reached only by a value cast from outside the enum: 5 gives "5".
    return std::to_string(static_cast<int>(result));
}

}  // namespace Velmo::Ostrel::Monetization
