/*
 * Merges rewards by normalising each to a key and adding its value to the entry already kept for
 * that key. Coins 10, a skill worth 2, then coins 5 come out as coins 15 and the skill with 2.
 */
#include "game/meta/RewardExtensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta {

namespace {

// The merge's key: a coin reward's skill field does not count.
Reward KeyOf(const Reward& reward) {
    return {reward.Type, reward.Type == RewardType::Coin ? InGame::Skill::SkillType::Hint : reward.Skill, 0};
}

// Signed overflow is undefined in C++, so the builtin checks the sum in both directions before it
// is used.
int CheckedSum(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw Platform::OverflowException(fmt::format("Reward values {0} and {1} overflow when merged.", a, b));
    return sum;
}

}  // namespace

std::vector<Reward> RewardExtensions::MergeRewards(const std::vector<Reward>& rewards) {
    if (rewards.empty()) return rewards;
    std::vector<Reward> merged;
    merged.reserve(rewards.size());
    for (const Reward& reward : rewards) {
        const Reward key = KeyOf(reward);
        // A linear search over the kept entries preserves first-appearance order; its cost grows
        // with the number of different kinds.
        auto group = std::ranges::find_if(
            merged, [&key](const Reward& kept) { return kept.Type == key.Type && kept.Skill == key.Skill; });
        if (group == merged.end()) {
            merged.push_back({key.Type, key.Skill, reward.Value});
        } else {
            group->Value = CheckedSum(group->Value, reward.Value);
        }
    }
    return merged;
}

}  // namespace ZuvodoRazidav::Meta
