#pragma once
// What the theme-unlock popup shows: the theme, its level index, its first level number and its
// last one (none for the last theme).

#include <memory>
#include <optional>

#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

struct JourneyThemeUnlockViewData {
    std::shared_ptr<const JourneyThemeConfig> Theme;
    int ThemeLevelIndex = 0;
    int FromLevel = 0;
    std::optional<int> ToLevelInclusive;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
