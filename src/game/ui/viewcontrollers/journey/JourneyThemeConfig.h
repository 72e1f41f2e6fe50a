#pragma once
// One theme of the journey: its name key, its card on the journey track, its picture in the
// unlock popup and the home background it puts in place.
//
// JSON: "_Name", "_JourneyPageImage" and "_JourneyThemeImage" (pictures' resource names),
// "_ThemeTemplate" (a registered template's name).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyThemeConfig {
public:
    std::string Name_;
    std::shared_ptr<Platform::Sprite> JourneyPageImage_;
    std::shared_ptr<Platform::Sprite> JourneyThemeImage_;
    std::shared_ptr<const Platform::Prefab> ThemeTemplate_;

    const std::string& Name() const { return Name_; }
    const Platform::Sprite* JourneyPageImage() const { return JourneyPageImage_.get(); }
    const Platform::Sprite* JourneyThemeImage() const { return JourneyThemeImage_.get(); }
    const std::shared_ptr<const Platform::Prefab>& ThemeTemplate() const { return ThemeTemplate_; }

    // Throws Platform::FormatException when the template is not registered.
    static std::shared_ptr<JourneyThemeConfig> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
