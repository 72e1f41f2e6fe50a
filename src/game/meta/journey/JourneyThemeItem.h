#pragma once
// A theme of the journey track and the level index at which it unlocks.

#include <memory>

#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyThemeItem {
    int LevelIndex = 0;
    std::shared_ptr<const UI::ViewControllers::Journey::JourneyThemeConfig> Theme;

    int GetLevelIndex() const { return LevelIndex; }
};

}  // namespace ZuvodoRazidav::Meta::Journey
