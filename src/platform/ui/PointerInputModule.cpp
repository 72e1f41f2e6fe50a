/*
 * Feeds one frame of input to the shared event system state: layout first, then either the touches
 * or the mouse. For a pointer it raycasts, records the topmost hit as that pointer's current
 * raycast, and passes the object on with a press, move, release or scroll. The list of fingers
 * that are down links one frame to the next: a press adds an id, and a finger that lifts or
 * vanishes is released, freed and then forgotten.
 */
#include "platform/ui/PointerInputModule.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventSystemState.h"

namespace Platform::UI::Detail {

namespace {
constexpr int MouseId = PointerEventData::MousePointerId;
constexpr int PrimaryButton = 0;
}  // namespace

PointerInputModule::PointerInputModule(EventSystem* owner, std::shared_ptr<EventSystemState> state)
    : _state(std::move(state)), _raycastData(owner) {}

void PointerInputModule::Process() {
    // What the pointers hit is laid out for this frame's screen first.
    Canvas::ForceUpdateCanvases();
    const int touchCount = Input::TouchCount();
    if (touchCount > 0) {
        MouseLeaves();
        ProcessTouches(touchCount);
    } else {
        // With no touches reported, any finger still listed has vanished, and it is released
        // before the mouse acts.
        ReleaseVanishedTouches(0);
        ProcessMouse();
    }
    // Kept in touch frames too, so the place a finger left the mouse at does not count as mouse
    // movement once the touches end.
    _lastMousePosition = Input::MousePosition();
}

GameObject* PointerInputModule::RaycastFor(int pointerId, Vector2 position) {
    _raycastData.pointerId = pointerId;
    _raycastData.position = position;
    EventSystem::RaycastAll(_raycastData, _results);
    // The scratch data only carries the query and is shared by all pointers; the hit has to go
    // into the pointer's own data to last.
    PointerEventData& data = _state->Pointer(pointerId);
    if (_results.empty()) data.pointerCurrentRaycast.Clear();
    else data.pointerCurrentRaycast = _results.front();
    _results.clear();  // no hit is held past the frame
    return data.pointerCurrentRaycast.gameObject.GetOrNull();
}

void PointerInputModule::ProcessTouches(int touchCount) {
    for (int i = 0; i < touchCount; ++i) ProcessTouch(Input::GetTouch(i));
    ReleaseVanishedTouches(touchCount);
}

void PointerInputModule::ProcessTouch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    if (!began && !IsTouchDown(touch.fingerId)) return;
    GameObject* target = RaycastFor(touch.fingerId, touch.position);
    switch (touch.phase) {
        case TouchPhase::Began:
            // An id may begin again without having lifted; it is still listed once.
            if (!IsTouchDown(touch.fingerId)) _touchesDown.push_back(touch.fingerId);
            _state->Press(target, touch.position, PointerEventData::InputButton::Left, touch.fingerId);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: _state->Move(target, touch.position, touch.fingerId); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: EndTouch(touch, target); break;
    }
}

void PointerInputModule::EndTouch(const Touch& touch, GameObject* target) {
    // The move may run handlers that destroy the target. The reference then reads as null, where
    // the raw pointer would dangle.
    Ref<GameObject> over(target);
    if (touch.deltaPosition != Vector2{}) _state->Move(over.GetOrNull(), touch.position, touch.fingerId);
    // A cancelled touch was taken away, not lifted over anything: no click.
    GameObject* liftedOver = touch.phase == TouchPhase::Canceled ? nullptr : over.GetOrNull();
    // The release works on the pointer's press, so it has to come before the pointer is freed.
    _state->Release(liftedOver, touch.position, touch.fingerId);
    _state->FreePointer(touch.fingerId);
    ForgetTouch(touch.fingerId);
}

void PointerInputModule::ReleaseVanishedTouches(int touchCount) {
    // Runs backwards because forgetting a finger erases its entry, which leaves the entries before
    // it in place.
    for (std::size_t i = _touchesDown.size(); i-- > 0;) {
        const int fingerId = _touchesDown[i];
        bool present = false;
        for (int t = 0; t < touchCount && !present; ++t) present = Input::GetTouch(t).fingerId == fingerId;
        if (present) continue;
        _state->Release(nullptr, _state->Pointer(fingerId).position, fingerId);
        _state->FreePointer(fingerId);
        ForgetTouch(fingerId);
        // Should the release lead to more removals, this keeps the index inside the list: with i
        // at 4 and 2 entries left, i becomes 2 and entry 1 is read next.
        i = std::min(i, _touchesDown.size());
    }
}

bool PointerInputModule::IsTouchDown(int fingerId) const {
    return std::find(_touchesDown.begin(), _touchesDown.end(), fingerId) != _touchesDown.end();
}

void PointerInputModule::ForgetTouch(int fingerId) { std::erase(_touchesDown, fingerId); }

void PointerInputModule::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    const Vector2 scroll = Input::MouseScrollDelta();
    const bool down = Input::GetMouseButtonDown(PrimaryButton);
    // Once set it stays set through frames with a still mouse, until MouseLeaves clears it.
    _mouseUsed = _mouseUsed || down || position != _lastMousePosition || scroll != Vector2{};
    if (!_mouseUsed) return;
    GameObject* target = RaycastFor(MouseId, position);
    Ref<GameObject> over(target);
    if (down) {
        _state->Press(over.GetOrNull(), position, PointerEventData::InputButton::Left, MouseId);
    } else {
        // Sent in every frame with the button up, not just the one in which it was let go, so a
        // release that fell while the module was not running is caught up on.
        if (!Input::GetMouseButton(PrimaryButton)) _state->Release(over.GetOrNull(), position, MouseId, false);
        _state->Move(over.GetOrNull(), position, MouseId);
    }
    if (scroll != Vector2{}) _state->Scroll(over.GetOrNull(), scroll, MouseId);
}

void PointerInputModule::MouseLeaves() {
    if (!_mouseUsed) return;
    _mouseUsed = false;
    // The pointer's last known position, since the input's mouse position may already be the
    // finger's.
    const Vector2 position = _state->Pointer(MouseId).position;
    if (_state->IsPressed(MouseId)) _state->Release(nullptr, position, MouseId);
    else _state->Move(nullptr, position, MouseId);
}

}  // namespace Platform::UI::Detail
