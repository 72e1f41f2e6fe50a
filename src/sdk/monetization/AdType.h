#pragma once
// The kinds of ad; their names appear in stored keys, remote keys and analytics names.

#include <string>

namespace Velmo::Ostrel::Monetization {

enum class AdType { Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, RewardedInter = 3 };

// The member's name ("Inter"); a value without a member gives its number.
std::string AdTypeName(AdType type);

}  // namespace Velmo::Ostrel::Monetization
