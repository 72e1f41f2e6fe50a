#pragma once
// The floating button that opens the panel, with an indicator lit by an error message.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::DevPanel {

class DevPanelTriggerButton : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::GameObject> ErrorIndicator_;

    void Initialize();
    void SetErrorIndicatorIsVisible(bool isVisible);
};

}  // namespace Kivo::Core::DevPanel
