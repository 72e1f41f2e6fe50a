#pragma once
// One step of a season's reward ladder. Built so far: the mushrooms the step needs; what the step
// grants comes with the event's claim.

namespace ZuvodoRazidav::Meta::Mushroom {

struct MushroomEventRewardItem {
    // Mushrooms this step needs, counted from the end of the previous step.
    int MushroomCount = 1;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
