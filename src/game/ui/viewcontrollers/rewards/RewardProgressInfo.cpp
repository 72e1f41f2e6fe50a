/*
 * Turns a step's counts into a fraction that is not capped: 3 achieved of 2 gives 1.5.
 */
#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

float RewardProgressInfo::GetProgress() const {
    if (AchievedCount < 1) return 0;
    if (TotalCount < 1) return 1;
    return static_cast<float>(AchievedCount) / static_cast<float>(TotalCount);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
