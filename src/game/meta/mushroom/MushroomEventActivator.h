#pragma once
// The seasonal collection's button on the home screen: its look from the stored record at every
// refresh (a locked preview below the required level; hidden when switched off, not started, paid
// out or expired; the look from before the last level while that level's commit waits to be
// animated), the tap that claims the pending mushrooms and replays the claim, and the ring that
// fills step by step after a level, the badge counting the steps that became claimable. Main
// thread.

#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomCycleState;

class MushroomEventActivator {
public:
    MushroomEventActivator() = delete;

    static constexpr float RING_START_DELAY = 0.8f;

    // The activator's look from the stored record and the current cycle.
    static void Refresh(UI::Common::ActivatorView& activator, const MushroomCycleState& cycle);
    // Claims the pending mushrooms, then the ladder screen replays the claim and the reward popup
    // (not awaited) shows what it granted.
    static Platform::Task<> RunTapDrainFlow();
    // The ring from one progress to another, one ladder step after the other.
    static Platform::Task<> AnimateCircularProgress(UI::Common::ActivatorView* activator,
                                                    UI::ViewControllers::Rewards::RewardProgressInfo from,
                                                    UI::ViewControllers::Rewards::RewardProgressInfo to, int startBadge,
                                                    Platform::CancellationToken cycleToken);
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
