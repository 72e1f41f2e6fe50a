#pragma once
// Operations on lists of rewards.

#include <vector>

#include "game/meta/Reward.h"

namespace ZuvodoRazidav::Meta {

class RewardExtensions {
public:
    // One reward per kind (all coins are one kind, whatever their skill field; each skill is one),
    // its value the sum, in the order each kind first appears. An empty list stays empty.
    static std::vector<Reward> MergeRewards(const std::vector<Reward>& rewards);
};

}  // namespace ZuvodoRazidav::Meta
