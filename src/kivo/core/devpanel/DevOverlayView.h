#pragma once
// A label showing the build's short commit hash ("-" without one).

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevOverlayView : public Platform::Component {
public:
    // Template setting.
    Platform::Ref<Platform::UI::Text> Text_;

protected:
    void Awake() override;
};

}  // namespace Kivo::Core::DevPanel
