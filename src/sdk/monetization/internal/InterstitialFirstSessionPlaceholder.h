#pragma once
// The interstitial in the player's first session while the first session is skipped:
// NoAdFirstSession.

#include "sdk/monetization/internal/InterstitialPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class InterstitialFirstSessionPlaceholder : public InterstitialPlaceholder {
protected:
    AdAttemptResult Code() const override { return AdAttemptResult::NoAdFirstSession; }
    std::string Message() const override { return "Component is not initialized (First session)"; }
};

}  // namespace Velmo::Ostrel::Monetization::Internal
