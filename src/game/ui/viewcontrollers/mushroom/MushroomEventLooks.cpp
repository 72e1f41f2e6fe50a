/*
 * Turns ladder steps and counts into the short texts and sprites that the collection's cells and
 * bar show, holding no state of its own.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"

#include <cmath>

#include <fmt/format.h>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/systems/localization/LocalizationAdmin.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

using Meta::Mushroom::MushroomEventRewardItem;
using Meta::Mushroom::MushroomRewardType;

std::string MushroomEventLooks::Minutes(int minutes) {
    return fmt::format("{0}{1}", minutes, Kivo::Systems::Localization::LocalizationAdmin::Get("time_minute_short"));
}

// A skill of value 3 reads "x3", coins of value 100 read "100". The reward is read only after
// double steps have been dealt with.
std::string MushroomEventLooks::CellReward(const MushroomEventRewardItem& item) {
    if (item.RewardType == MushroomRewardType::Double) return Minutes(item.DoubleDurationMinutes);
    const Meta::Reward& reward = item.Reward();
    return fmt::format("{0}{1}", reward.Type == Meta::RewardType::Skill ? "x" : "", reward.Value);
}

std::string MushroomEventLooks::BarReward(const MushroomEventRewardItem& item) {
    if (item.RewardType == MushroomRewardType::Double) return Minutes(item.DoubleDurationMinutes);
    return std::to_string(item.Reward().Value);
}

std::shared_ptr<Platform::Sprite> MushroomEventLooks::RewardSprite(const Meta::Reward& reward, bool highRes) {
    const auto& config = Main::Game::Config();
    if (!config || !config->CommonSpriteLibrary()) return nullptr;
    return config->CommonSpriteLibrary()->GetSpriteForReward(reward, highRes);
}

std::string MushroomEventLooks::Count(int count, int max) { return fmt::format("{0}/{1}", count, max); }

int MushroomEventLooks::RoundHalfToEven(float value) {
    // Infinity and NaN have no int value, and converting them would be undefined.
    if (!std::isfinite(value)) return 0;
    const double floor = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - floor;
    double rounded = floor;
    // 2.5 has the even floor 2 and stays 2; 3.5 has floor 3 and becomes 4; -2.5 has floor -3 and
    // becomes -2. A float widens to double without loss, so comparing with exactly 0.5 is
    // reliable.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    return static_cast<int>(rounded);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
