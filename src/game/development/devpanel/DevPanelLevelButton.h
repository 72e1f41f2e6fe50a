#pragma once
// One row of the developer panel's level list: the level's name on a button.

#include <functional>
#include <string>

#include "platform/object/Ref.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/ui/Text.h"
#include "platform/scene/Component.h"


namespace ZuvodoRazidav::Development::DevPanel {

class DevPanelLevelButton : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Text> LevelName_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;

    // Shows the name; a click runs onClick.
    void Initialize(const std::string& buttonName, std::function<void()> onClick);
};

}  // namespace ZuvodoRazidav::Development::DevPanel
