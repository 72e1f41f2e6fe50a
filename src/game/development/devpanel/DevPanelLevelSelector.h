#pragma once
// The developer panel's level list: one button per level of the game's level list, in order; a
// click loads that level at once under the loading overlay (see DevLevelLoad), unless a level load
// is already running. A sub-view of the panel, built from its registered template.

#include <memory>

#include "kivo/core/devpanel/DevPanelSubView.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Config {
class LevelReference;
}

namespace ZuvodoRazidav::Development::DevPanel {

class DevPanelLevelSelector : public Kivo::Core::DevPanel::DevPanelSubView {
public:
    static constexpr std::string_view TemplateName = "DevPanel/LevelSelector";
    static constexpr std::string_view ButtonTemplateName = "DevPanel/LevelButton";

    std::shared_ptr<const Platform::Prefab> ButtonPrefab_;
    Platform::Ref<Platform::RectTransform> Parent_;

    // Moves under parent, makes the buttons and takes the height they need.
    void Initialize(Platform::Transform* parent) override;
    // What a level's button does.
    static void OnLevelClicked(const std::shared_ptr<Config::LevelReference>& level);

    // The sub-view's template and its buttons' template.
    static void RegisterTemplates();
};

}  // namespace ZuvodoRazidav::Development::DevPanel
