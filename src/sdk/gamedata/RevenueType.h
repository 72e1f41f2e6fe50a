#pragma once
// What a revenue came from; the first three are the ad types' own numbers (Monetization::AdType),
// which ad revenue is passed on with.

namespace Velmo::Ostrel::GameData {

enum class RevenueType { Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, IAP = 10 };

}  // namespace Velmo::Ostrel::GameData
