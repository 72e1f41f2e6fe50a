#pragma once
// A pointer (a touch or the mouse) as the UI events see it: which pointer, the button, where it is
// and how far it moved, what the UI raycast found under it, and which objects it pressed, drags
// and is over. One lives per pointer in the event system and is handed to every handler of that
// pointer's events.

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Platform::UI {

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // Touches are their finger ids (0 and up).
    static constexpr int MousePointerId = -1;

    using BaseEventData::BaseEventData;

    int pointerId = MousePointerId;
    InputButton button = InputButton::Left;
    // Screen pixels.
    Vector2 position;
    // Movement since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // Presses of the same object in quick succession (a double tap gives 2).
    int clickCount = 0;
    // Unscaled time of the last press.
    double clickTime = 0;
    bool dragging = false;
    // Whether releasing now still makes a click.
    bool eligibleForClick = false;

    // The topmost hit under the pointer at its last event from the device, and at its press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;  // the object the pointer is over
    Ref<GameObject> pointerPress;  // the object that took the press (down or click handler)
    Ref<GameObject> pointerDrag;   // the object that takes the drag
};

}  // namespace Platform::UI
