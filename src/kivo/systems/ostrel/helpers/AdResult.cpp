/*
 * Turns an ad outcome into a yes or no and into a text. Both AdResult methods look at the
 * adapter's own outcome first and then at the SDK result that Type selects.
 */
#include "kivo/systems/ostrel/helpers/AdResult.h"

#include <stdexcept>

namespace Kivo::Systems::Ostrel::Helpers {

namespace {
// Called after switches without a default; being noreturn, it lets those functions end without a
// return value.
[[noreturn]] void OutOfRange(AdAttemptType type) {
    throw std::out_of_range("AdResult has no ad type " + std::to_string(static_cast<int>(type)) + ".");
}
}  // namespace

std::string InternalResultName(InternalResult result) {
    switch (result) {
        case InternalResult::None: return "None";
        case InternalResult::Cancelled_OtherAdActive: return "Cancelled_OtherAdActive";
        case InternalResult::Error: return "Error";
    }
    return std::to_string(static_cast<int>(result));
}

bool AdResult::IsSuccess() const {
    // Decided before Type is looked at, so an adapter outcome gives false even with an invalid
    // Type.
    if (InternalResult != Helpers::InternalResult::None) return false;
    switch (Type) {
        // An empty optional never equals a value, so a missing result counts as no success.
        case AdAttemptType::Rewarded: return RewardedResult == RewardedAttemptResult::Success;
        case AdAttemptType::Interstitial: return Result == AdAttemptResult::Success;
    }
    OutOfRange(Type);
}

std::string AdResult::GetResultString() const {
    if (InternalResult != Helpers::InternalResult::None) return InternalResultName(InternalResult);
    switch (Type) {
        case AdAttemptType::Rewarded:
            return RewardedResult ? Velmo::Ostrel::Monetization::RewardedAttemptResultName(*RewardedResult) : "";
        case AdAttemptType::Interstitial:
            return Result ? Velmo::Ostrel::Monetization::AdAttemptResultName(*Result) : "";
    }
    OutOfRange(Type);
}

}  // namespace Kivo::Systems::Ostrel::Helpers
