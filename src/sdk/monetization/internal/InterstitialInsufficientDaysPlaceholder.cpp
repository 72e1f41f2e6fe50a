/*
 * Builds the log lines for the days gate, the one for a show with a number and the other without.
 */
#include "sdk/monetization/internal/InterstitialInsufficientDaysPlaceholder.h"

#include "sdk/core/SessionTracker.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string InterstitialInsufficientDaysPlaceholder::Message() const {
    return "Component is not initialized. (Insufficient days since first open)";
}

// Subtracts the days already passed: with a minimum of 5 and 2 days since the first open, the line
// says 3.
std::string InterstitialInsufficientDaysPlaceholder::ShowMessage() const {
    return "Component is not initialized. (Insufficient days since first open, Required Days: " +
           std::to_string(Ads::InterstitialMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen()) + ")";
}

}  // namespace Velmo::Ostrel::Monetization::Internal
