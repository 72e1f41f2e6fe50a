#pragma once
// The outcome of one ad the game asked the ads adapter for: which kind was asked for, the SDK's
// result of that kind (the other kind's stays empty), and an outcome the adapter decided itself
// (another ad was active, or the show failed). A value type.

#include <optional>
#include <string>

#include "sdk/monetization/AdAttemptResult.h"
#include "sdk/monetization/RewardedAttemptResult.h"

namespace Kivo::Systems::Ostrel::Helpers {

enum class AdAttemptType { Rewarded = 0, Interstitial = 1 };

enum class InternalResult { None = 0, Cancelled_OtherAdActive = 1, Error = 2 };

// The member's name ("Cancelled_OtherAdActive"); a value without a member gives its number.
std::string InternalResultName(InternalResult result);

struct AdResult {
    using AdAttemptResult = Velmo::Ostrel::Monetization::AdAttemptResult;
    using RewardedAttemptResult = Velmo::Ostrel::Monetization::RewardedAttemptResult;

    AdAttemptType Type = AdAttemptType::Rewarded;
    std::optional<AdAttemptResult> Result;
    std::optional<RewardedAttemptResult> RewardedResult;
    Helpers::InternalResult InternalResult = Helpers::InternalResult::None;

    AdResult(Helpers::InternalResult internalResult, AdAttemptType type) : Type(type), InternalResult(internalResult) {}
    explicit AdResult(RewardedAttemptResult result) : Type(AdAttemptType::Rewarded), RewardedResult(result) {}
    explicit AdResult(AdAttemptResult result) : Type(AdAttemptType::Interstitial), Result(result) {}
    AdResult(AdAttemptType type, std::optional<AdAttemptResult> result,
             std::optional<RewardedAttemptResult> rewardedResult, Helpers::InternalResult internalResult)
        : Type(type), Result(result), RewardedResult(rewardedResult), InternalResult(internalResult) {}

    static AdResult Error(AdAttemptType type) { return AdResult(Helpers::InternalResult::Error, type); }

    // No adapter outcome, and the result of its kind is there and Success. A Type outside the two
    // kinds throws std::out_of_range.
    bool IsSuccess() const;
    // The adapter outcome's name when there is one; else the name of the result of its kind, or
    // the empty text when it is absent. A Type outside the two kinds throws std::out_of_range.
    std::string GetResultString() const;

    bool operator==(const AdResult&) const = default;
};

}  // namespace Kivo::Systems::Ostrel::Helpers
