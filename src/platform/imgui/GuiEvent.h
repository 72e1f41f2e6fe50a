#pragma once
// The event an immediate-mode pass handles: the layout pass, the repaint pass, or one pointer
// press or release (touches and the mouse's primary button). Positions are screen pixels from the
// top-left corner, y down, as the immediate-mode layer measures everything. A control that handles
// an input event uses it: later code in the pass, and later behaviours, see Used.

#include "platform/math/Vector2.h"

namespace Platform::Imgui {

enum class EventType {
    MouseDown = 0,
    MouseUp = 1,
    Repaint = 7,
    Layout = 8,
    Used = 12,
};

class GuiEvent {
public:
    // The event of the pass in progress (a Repaint outside any pass).
    static GuiEvent& Current();

    EventType Type() const { return _type; }
    Vector2 MousePosition() const { return _mousePosition; }
    void Use() { _type = EventType::Used; }

    void Set(EventType type, Vector2 mousePosition) {
        _type = type;
        _mousePosition = mousePosition;
    }

private:
    EventType _type = EventType::Repaint;
    Vector2 _mousePosition;
};

}  // namespace Platform::Imgui
