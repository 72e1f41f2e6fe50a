#pragma once
// The mediation an ad revenue record or a header-bidding request belongs to.

namespace Velmo::Ostrel::Monetization {

enum class Mediations { Max = 0, LevelPlay = 1, Admob = 2 };

}  // namespace Velmo::Ostrel::Monetization
