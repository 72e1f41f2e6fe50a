/*
 * Turns a rewarded outcome into text with a switch that has no default, so a value outside the
 * enum leaves the switch and comes back as its number.
 */
#include "sdk/monetization/RewardedAttemptResult.h"

namespace Velmo::Ostrel::Monetization {

std::string RewardedAttemptResultName(RewardedAttemptResult result) {
    using enum RewardedAttemptResult;
    switch (result) {
        case Success: return "Success";
        case Aborted: return "Aborted";
        case FailedToPlay: return "FailedToPlay";
        case NoAds: return "NoAds";
        case Cooldown: return "Cooldown";
        case NoConnection: return "NoConnection";
        case NoConnectionWithFill: return "NoConnectionWithFill";
        case NoFill: return "NoFill";
        case NoFillFirstRequest: return "NoFillFirstRequest";
        case NotReady: return "NotReady";
    }
    // Reached when a cast integer matches no case: 7 gives "7".
    return std::to_string(static_cast<int>(result));
}


}  // namespace Velmo::Ostrel::Monetization
