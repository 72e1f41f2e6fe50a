#pragma once
// Turns the frame's touches and mouse (Input.h) into the event system's pointer calls, each on the
// topmost UI hit under its pointer (EventSystem::RaycastAll). The event system runs it once per
// frame from its Update, after the engine's input step has published the frame.
//
// Touches, when the frame has any: each finger is its own pointer, its id the finger id. Began
// presses; Moved and Stationary move (a finger standing still over a UI that moved under it
// changes what it is over); Ended moves to where it lifted and releases, a click when it lifts
// over what it pressed; Canceled releases with no click. A lifted finger's pointer is freed, so
// it is over nothing. A finger the module pressed that is gone without lifting (the event system
// was disabled meanwhile) is released with no click. A finger that was already down when the
// module first saw it is ignored until it lifts.
//
// The mouse, in frames without touches: pointer -1 with the primary button; the other buttons
// are not sent. It acts once it has been used (moved, pressed or scrolled while no finger was on
// the screen), since a touch screen also moves the mouse to the last finger: a tap leaves no
// hovering mouse behind. Button 0 pressed this frame presses; not held releases a press (the
// pointer stays over what it is on); every frame moves, and a scroll goes to what is under it.
// When fingers come, a used mouse leaves what it is over.
//
// Per frame it allocates nothing once its lists and the event system's pointers have grown.

#include <memory>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Platform::UI {

class EventSystem;

namespace Detail {

class EventSystemState;

class PointerInputModule {
public:
    PointerInputModule(EventSystem* owner, std::shared_ptr<EventSystemState> state);

    void Process();

private:
    // The topmost hit at the position, also kept as the pointer's current raycast.
    GameObject* RaycastFor(int pointerId, Vector2 position);
    void ProcessTouches(int touchCount);
    void ProcessTouch(const Touch& touch);
    void EndTouch(const Touch& touch, GameObject* target);
    void ReleaseVanishedTouches(int touchCount);
    bool IsTouchDown(int fingerId) const;
    void ForgetTouch(int fingerId);
    void ProcessMouse();
    void MouseLeaves();

    std::shared_ptr<EventSystemState> _state;
    PointerEventData _raycastData;
    std::vector<RaycastResult> _results;
    std::vector<int> _touchesDown;  // finger ids this module pressed and has not released
    Vector2 _lastMousePosition;
    bool _mouseUsed = false;
};

}  // namespace Detail
}  // namespace Platform::UI
