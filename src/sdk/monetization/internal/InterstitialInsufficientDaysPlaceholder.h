#pragma once
// The interstitial while too few days have passed since the first open: InsufficientDays; its
// show line names the days still missing.

#include "sdk/monetization/internal/InterstitialPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class InterstitialInsufficientDaysPlaceholder : public InterstitialPlaceholder {
protected:
    AdAttemptResult Code() const override { return AdAttemptResult::InsufficientDays; }
    std::string Message() const override;
    std::string ShowMessage() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
