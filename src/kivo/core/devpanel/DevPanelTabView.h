#pragma once
// A tab's page of the panel: its buttons and rows go under ButtonParent.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Kivo::Core::DevPanel {

class DevPanelTabView : public Platform::Component {
public:
    // Template setting.
    Platform::Ref<Platform::Transform> ButtonParent_;

    Platform::Transform* ButtonParent() const { return ButtonParent_.Get(); }
};

}  // namespace Kivo::Core::DevPanel
