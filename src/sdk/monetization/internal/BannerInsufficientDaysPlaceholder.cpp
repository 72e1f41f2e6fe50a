/*
 * Builds the text explaining why the banner is held back, from the current day and level limits at
 * each call.
 */
#include "sdk/monetization/internal/BannerInsufficientDaysPlaceholder.h"

#include <string>

#include "sdk/core/SessionTracker.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string BannerInsufficientDaysPlaceholder::Message() const {
    // The days shown are those still to wait: a minimum of 3 with 1 day passed prints 2.
    return "Banner component is not initialized. (Insufficient days since first open, Required Days: " +
           std::to_string(Ads::BannerMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen()) +
           ")\", Required Level: " + std::to_string(Ads::BannerMinimumLevel()) + ")";
}

}  // namespace Velmo::Ostrel::Monetization::Internal
