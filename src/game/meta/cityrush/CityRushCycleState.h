#pragma once
// What one level session hands to the race's next main-menu run: the points the level added and
// not yet shown (with the rank before them), the chest just claimed for its popup, and whether
// the activator's pointer was shown in this cycle.

#include <optional>
#include <vector>

#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/Reward.h"

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushCycleState : public MetaEventSessionCycle {
public:
    int PendingPlayerProgress = 0;
    int PendingStageIndex = 0;
    std::vector<Reward> PendingRewards;
    bool OnboardingShown = false;
    std::optional<int> PreCommitRank;

    bool HasPendingStarAnimation() const { return !_starConsumed && PendingPlayerProgress > 0; }
    bool HasPendingStageReward() const { return !_stageRewardConsumed && !PendingRewards.empty(); }
    void RegisterProgressCommit(int points) { PendingPlayerProgress = points; }
    void CaptureRankSnapshot(int rank) { PreCommitRank = rank; }
    // The pending points, once; clears the rank snapshot.
    bool TryConsumeStarAnimation(int& points);
    void ClearPendingProgressDisplay() { PendingPlayerProgress = 0; }
    // Marks a pending star consumed without showing it (the next level follows at once).
    void DropPendingStar();
    void RegisterStageReward(int stageIndex, std::vector<Reward> rewards);
    // The pending chest, once.
    bool TryConsumeStageReward(int& stageIndex, std::vector<Reward>& rewards);
    void MarkOnboardingShown() { OnboardingShown = true; }

private:
    bool _starConsumed = false;
    bool _stageRewardConsumed = false;
};

}  // namespace ZuvodoRazidav::Meta::CityRush
