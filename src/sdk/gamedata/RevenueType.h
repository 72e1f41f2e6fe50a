#pragma once
// What a revenue came from: an ad type's number (Banner, Inter, Rewarded) or a purchase.

namespace Velmo::Ostrel::GameData {

enum class RevenueType { Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, IAP = 10 };

}  // namespace Velmo::Ostrel::GameData
