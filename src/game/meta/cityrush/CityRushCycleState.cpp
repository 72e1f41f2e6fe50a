/*
 * Holds the one-shot handover of a finished level's points and a claimed chest, each given out
 * once and then marked consumed until re-registered or replaced.
 */
#include "game/meta/cityrush/CityRushCycleState.h"

#include <utility>

namespace ZuvodoRazidav::Meta::CityRush {

bool CityRushCycleState::TryConsumeStarAnimation(int& points) {
    if (!HasPendingStarAnimation()) {
        points = 0;
        return false;
    }
    points = PendingPlayerProgress;
    _starConsumed = true;
    // Without the snapshot the activator falls back to the live rank.
    PreCommitRank.reset();
    return true;
}

void CityRushCycleState::DropPendingStar() {
    if (!HasPendingStarAnimation()) return;
    PreCommitRank.reset();
    _starConsumed = true;
}

void CityRushCycleState::RegisterStageReward(int stageIndex, std::vector<Reward> rewards) {
    PendingStageIndex = stageIndex;
    PendingRewards = std::move(rewards);
    _stageRewardConsumed = false;
}

bool CityRushCycleState::TryConsumeStageReward(int& stageIndex, std::vector<Reward>& rewards) {
    if (!HasPendingStageReward()) {
        stageIndex = 0;
        rewards.clear();
        return false;
    }
    _stageRewardConsumed = true;
    stageIndex = PendingStageIndex;
    rewards = std::move(PendingRewards);
    // A moved-from vector is left in an unspecified state, so it is emptied explicitly here.
    PendingRewards.clear();
    return true;
}

}  // namespace ZuvodoRazidav::Meta::CityRush
