#pragma once
// An extra section of the panel that the game adds through the panel's settings asset.

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Kivo::Core::DevPanel {

class DevPanelSubView : public Platform::Component {
public:
    virtual void Initialize(Platform::Transform* parent) = 0;
};

}  // namespace Kivo::Core::DevPanel
