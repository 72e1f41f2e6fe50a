#pragma once
// Marks a child view of a screen's main view with its layer for ViewControllerLayerHandler, or
// keeps it out of the handler's lists.

#include "kivo/systems/uisystem/ViewControllerLayerHandler.h"
#include "platform/scene/Component.h"

namespace Kivo::Systems::UISystem {

class ViewControllerLayerComponent : public Platform::Component {
public:
    ViewControllerLayerHandler::Layer Layer() const { return Layer_; }
    void SetLayer(ViewControllerLayerHandler::Layer layer) { Layer_ = layer; }
    bool Ignore() const { return Ignore_; }
    void SetIgnore(bool ignore) { Ignore_ = ignore; }

private:
    ViewControllerLayerHandler::Layer Layer_ = ViewControllerLayerHandler::Layer::Background;
    bool Ignore_ = false;
};

}  // namespace Kivo::Systems::UISystem
