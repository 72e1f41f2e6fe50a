#pragma once
// One look of the home screen that the journey unlocks. Built so far: the home-screen background
// template the menu puts in place; the journey screens' pictures and names come with them.

#include <memory>

#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

struct JourneyThemeConfig {
    std::shared_ptr<const Platform::Prefab> ThemeTemplate_;

    const std::shared_ptr<const Platform::Prefab>& ThemeTemplate() const { return ThemeTemplate_; }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
