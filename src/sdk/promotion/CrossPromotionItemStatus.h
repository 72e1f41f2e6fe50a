#pragma once
// Where a related app stands: not installed, installed with its reward waiting, rewarded.

namespace Velmo::Ostrel::Tools {

enum class CrossPromotionItemStatus { NotInstalled = 0, InstalledButNotCollected = 1, Collected = 2 };

}  // namespace Velmo::Ostrel::Tools
