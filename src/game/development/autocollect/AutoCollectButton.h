#pragma once
// The auto-collect tool's on-screen button: a release within 100 pixels of the press is a tap,
// farther a drag (AutoCollectHack::HandleInput). Main thread.

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace ZuvodoRazidav::Development::AutoCollect {

class AutoCollectButton : public Platform::Component,
                          public Platform::UI::IPointerDownHandler,
                          public Platform::UI::IPointerUpHandler {
public:
    static constexpr float DRAG_THRESHOLD = 100;

    // Whether a release at `up` after a press at `down` counts as a drag.
    static bool IsDrag(Platform::Vector2 down, Platform::Vector2 up);

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

private:
    Platform::Vector2 _pointerDownPosition{};
};

}  // namespace ZuvodoRazidav::Development::AutoCollect
