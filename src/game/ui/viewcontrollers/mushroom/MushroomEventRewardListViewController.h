#pragma once
// The mushroom event's reward ladder screen. Built so far: its view data, which the event hands
// over when it shows the screen (the intro of a season, or the replay of a claim); the column,
// bar and clips come with the event's screens. Main thread.

#include <utility>

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

struct MushroomEventRewardListViewData {
    bool PlayIntro = false;
    // The claimed steps, from the first index up to, not including, the second.
    std::pair<int, int> JustClaimedRange{0, 0};
};

class MushroomEventRewardListViewController
    : public Kivo::Systems::UISystem::ViewController<MushroomEventRewardListViewData> {
public:
    using Data = MushroomEventRewardListViewData;

    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
