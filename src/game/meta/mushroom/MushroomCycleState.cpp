/*
 * Stores one commit and hands it out a single time, guarded by a consumed flag.
 */
#include "game/meta/mushroom/MushroomCycleState.h"

namespace ZuvodoRazidav::Meta::Mushroom {

// Overwrites an earlier commit but leaves the consumed flag alone, so a commit registered after
// consumption in the same cycle is not pending.
void MushroomCycleState::RegisterCommit(int rawCount, RewardProgressInfo fromInfo, int fromClaimedRewards) {
    RawPickupCount = rawCount;
    FromInfo = fromInfo;
    FromClaimedRewards = fromClaimedRewards;
}

bool MushroomCycleState::TryConsumeCommitAnimation(int& rawPickupCount, RewardProgressInfo& fromInfo,
                                                   int& fromClaimedRewards) {
    // The outputs are written on this path too, so callers never read stale values.
    if (!HasPendingCommitAnimation()) {
        rawPickupCount = 0;
        fromInfo = {};
        fromClaimedRewards = 0;
        return false;
    }
    _commitAnimationConsumed = true;
    rawPickupCount = RawPickupCount;
    fromInfo = FromInfo;
    fromClaimedRewards = FromClaimedRewards;
    return true;
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
