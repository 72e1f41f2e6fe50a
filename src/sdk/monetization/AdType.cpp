/*
 * Spells a type through a switch without a default, so a cast value such as 7 leaves it and
 * returns "7" below.
 */
#include "sdk/monetization/AdType.h"

namespace Velmo::Ostrel::Monetization {

std::string AdTypeName(AdType type) {
    switch (type) {
        case AdType::Unknown: return "Unknown";
        case AdType::Banner: return "Banner";
        case AdType::Inter: return "Inter";
        case AdType::Rewarded: return "Rewarded";
        case AdType::RewardedInter: return "RewardedInter";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Velmo::Ostrel::Monetization
