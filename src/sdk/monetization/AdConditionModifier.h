#pragma once
// Overrides of the interstitial gates for one show; a new record holds the values that keep the
// configured gates.

#include <cstdint>

namespace Velmo::Ostrel::Monetization {

struct AdConditionModifier {
    // Above 0: a loaded ad whose revenue x 1000 is below it is refused with LowEcpm.
    double MinimumEcpm = -1;
    // Negative: the configured minimum level.
    std::int32_t MinimumLevel = -1;
    // Negative: the configured cooldown; else the cooldown in seconds.
    std::int32_t Cooldown = -1;
    bool IgnoreNoAds = false;
    bool ResetCooldown = true;
    // Negative: the configured cap per session; 0: none.
    std::int32_t MaxAdsPerSession = -1;
};

}  // namespace Velmo::Ostrel::Monetization
