#include "game/meta/RewardExtensions.h"

#include <algorithm>

namespace ZuvodoRazidav::Meta {

namespace {

bool SameKind(const Reward& a, const Reward& b) {
    if (a.Type != b.Type) return false;
    return a.Type == RewardType::Coin || a.Skill == b.Skill;
}

}  // namespace

std::vector<Reward> RewardExtensions::MergeRewards(const std::vector<Reward>& rewards) {
    std::vector<Reward> merged;
    merged.reserve(rewards.size());
    for (const Reward& reward : rewards) {
        auto same = std::ranges::find_if(merged, [&](const Reward& kept) { return SameKind(kept, reward); });
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->Value += reward.Value;
    }
    return merged;
}

}  // namespace ZuvodoRazidav::Meta
