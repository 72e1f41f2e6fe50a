#pragma once
// One theme of the journey. Built so far: its name key and the home background it puts in place;
// the journey screens' pictures come with those screens. Set in code until the journey's assets
// exist.

#include <memory>
#include <string>

#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyThemeConfig {
public:
    std::string Name_;
    std::shared_ptr<const Platform::Prefab> ThemeTemplate_;

    const std::string& Name() const { return Name_; }
    const std::shared_ptr<const Platform::Prefab>& ThemeTemplate() const { return ThemeTemplate_; }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
