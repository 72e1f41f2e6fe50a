#pragma once
// Enables the developer panel when its object wakes. It sits on the SDK's admin header strip, so
// the panel comes only with admin mode; nothing else enables it.

#include "platform/scene/Component.h"

namespace Kivo::Core::DevPanel {

class DevPanelOstrelTrigger : public Platform::Component {
protected:
    void Awake() override;
};

}  // namespace Kivo::Core::DevPanel
