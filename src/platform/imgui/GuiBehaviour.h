#pragma once
// A component that draws with the immediate-mode layer: while it is active and enabled, the
// engine calls its OnGUI in every pass of every frame (GuiSystem.h), in the order the behaviours
// were made. What OnGUI throws is logged and ends that pass for it alone.

#include "platform/imgui/GuiLayoutCache.h"
#include "platform/scene/Component.h"

namespace Platform::Imgui {

class GuiBehaviour : public Component {
public:
    GuiBehaviour();
    ~GuiBehaviour() override;

    virtual void OnGUI() = 0;

private:
    friend class GuiSystem;
    Detail::GuiLayoutCache _layout;
};

}  // namespace Platform::Imgui
