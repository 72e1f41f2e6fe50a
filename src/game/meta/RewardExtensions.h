#pragma once
// Operations on lists of rewards.

#include <vector>

#include "game/meta/Reward.h"

namespace ZuvodoRazidav::Meta {

class RewardExtensions {
public:
    // One reward per kind (Type and skill; all coins are one kind whatever their skill field, and
    // come out with skill Hint), its value the group's sum, in the order each kind first appears.
    // An empty list comes back as it is. A sum beyond int throws OverflowException.
    static std::vector<Reward> MergeRewards(const std::vector<Reward>& rewards);
};

}  // namespace ZuvodoRazidav::Meta
