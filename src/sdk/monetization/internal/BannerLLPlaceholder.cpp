/*
 * Puts the required level into the log text, reading it at each call, so the line shows the
 * minimum then in force.
 */
#include "sdk/monetization/internal/BannerLLPlaceholder.h"

#include <string>

#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string BannerLLPlaceholder::Message() const {
    return "Banner component is not initialized. (Low Level, Required Level: " +
           std::to_string(Ads::BannerMinimumLevel()) + ")";
}

}  // namespace Velmo::Ostrel::Monetization::Internal
