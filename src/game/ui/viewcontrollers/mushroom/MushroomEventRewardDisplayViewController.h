#pragma once
// The mushroom event's reward popup. Built so far: its view data, the ladder steps a claim
// completed; the popup shows them as the game's reward popup does, the double-time icon comes with
// the event's screens. Main thread.

#include <vector>

#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

struct MushroomEventRewardDisplayViewData {
    std::vector<Meta::Mushroom::MushroomEventRewardItem> AwardedItems;
};

class MushroomEventRewardDisplayViewController : public Rewards::RewardDisplayViewController {
public:
    using Data = MushroomEventRewardDisplayViewData;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
