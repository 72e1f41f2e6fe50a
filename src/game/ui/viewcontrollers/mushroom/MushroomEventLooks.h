#pragma once
// The texts and sprites the seasonal collection's screens show for a ladder step, and their counts.

#include <memory>
#include <string>

#include "game/meta/Reward.h"
#include "platform/render/Sprite.h"

#include "game/meta/mushroom/MushroomEventRewardItem.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

class MushroomEventLooks {
public:
    MushroomEventLooks() = delete;

    // Minutes of double time in the short form: the number, then the localized "time_minute_short".
    static std::string Minutes(int minutes);
    // A cell's reward: the minutes of a double step; else "x" and the value of a skill, or the
    // value of coins.
    static std::string CellReward(const Meta::Mushroom::MushroomEventRewardItem& item);
    // The bar's next reward: the minutes of a double step, else the value.
    static std::string BarReward(const Meta::Mushroom::MushroomEventRewardItem& item);
    // The sprite library's sprite for a reward; none without the library.
    static std::shared_ptr<Platform::Sprite> RewardSprite(const Meta::Reward& reward, bool highRes);
    // "{count}/{max}".
    static std::string Count(int count, int max);
    // The nearest whole number, halves to the even one (2.5 is 2, 3.5 is 4), whatever the
    // floating-point rounding mode.
    static int RoundHalfToEven(float value);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
