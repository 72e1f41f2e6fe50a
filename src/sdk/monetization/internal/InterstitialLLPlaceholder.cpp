/*
 * Supplies the level gate's log line and its show counter to the base placeholder, whose Show
 * calls both.
 */
#include "sdk/monetization/internal/InterstitialLLPlaceholder.h"

#include "sdk/admin/SuperUser.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string InterstitialLLPlaceholder::Message() const {
    return "Component is not initialized. (Low Level, Required Level: " +
           std::to_string(Ads::InterstitialMinimumLevel()) + ")";
}

// Runs before the attempt event and the callback, so the count is already raised when the callback
// reads it.
void InterstitialLLPlaceholder::OnShow() { ++Admin::SuperUser::InterStats.LowLevelCount; }

}  // namespace Velmo::Ostrel::Monetization::Internal
