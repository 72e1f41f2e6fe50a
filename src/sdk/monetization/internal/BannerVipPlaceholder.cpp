/*
 * Changes only the logged text; flags and logging stay those of BannerPlaceholder.
 */
#include "sdk/monetization/internal/BannerVipPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string BannerVipPlaceholder::Message() const { return "Banner component is not initialized. (VIP)"; }

}  // namespace Velmo::Ostrel::Monetization::Internal
