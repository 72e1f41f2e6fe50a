#pragma once
// Where a player stands on a reward ladder: the step, and the progress inside it against the
// step's requirement.

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

struct RewardProgressInfo {
    int Index = 0;
    int AchievedCount = 0;
    int TotalCount = 0;

    RewardProgressInfo() = default;
    RewardProgressInfo(int index, int achievedCount, int totalCount)
        : Index(index), AchievedCount(achievedCount), TotalCount(totalCount) {}

    // 0 with nothing achieved; 1 for a step that requires nothing; else achieved / total.
    float GetProgress() const;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
