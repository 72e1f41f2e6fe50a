#pragma once
// What one level session hands to the mushroom event's next main-menu run: the commit whose
// activator animation is still to play (the mushrooms found before doubling and the ladder
// progress just before the commit), played at most once.

#include "game/meta/MetaEventSessionCycle.h"
#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomCycleState : public MetaEventSessionCycle {
public:
    using RewardProgressInfo = UI::ViewControllers::Rewards::RewardProgressInfo;

    int RawPickupCount = 0;
    RewardProgressInfo FromInfo;
    int FromClaimedRewards = 0;

    bool HasPendingCommitAnimation() const { return !_commitAnimationConsumed && RawPickupCount > 0; }
    void RegisterCommit(int rawCount, RewardProgressInfo fromInfo, int fromClaimedRewards);
    // The pending commit, once; zeros and false when there is none.
    bool TryConsumeCommitAnimation(int& rawPickupCount, RewardProgressInfo& fromInfo, int& fromClaimedRewards);
    // Marks the commit consumed without playing it (the next level follows at once).
    void ConsumePending() { _commitAnimationConsumed = true; }

private:
    bool _commitAnimationConsumed = false;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
