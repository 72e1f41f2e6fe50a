#pragma once
// The interstitial while the player's progress is below the interstitial's level gate: LowLevel;
// each show also counts in the admin panel's low-level counter.

#include "sdk/monetization/internal/InterstitialPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class InterstitialLLPlaceholder : public InterstitialPlaceholder {
protected:
    AdAttemptResult Code() const override { return AdAttemptResult::LowLevel; }
    std::string Message() const override;
    void OnShow() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
