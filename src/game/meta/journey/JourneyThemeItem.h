#pragma once
// A theme of the journey track and the level index at which it unlocks.

#include <memory>
#include <utility>

#include "game/meta/journey/IJourneyItem.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyThemeItem final : IJourneyItem {
    JourneyThemeItem() = default;
    JourneyThemeItem(int levelIndex, std::shared_ptr<const UI::ViewControllers::Journey::JourneyThemeConfig> theme)
        : LevelIndex(levelIndex), Theme(std::move(theme)) {}

    int LevelIndex = 0;
    std::shared_ptr<const UI::ViewControllers::Journey::JourneyThemeConfig> Theme;

    int GetLevelIndex() const override { return LevelIndex; }
};

}  // namespace ZuvodoRazidav::Meta::Journey
