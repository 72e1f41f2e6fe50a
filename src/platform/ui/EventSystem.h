#pragma once
// The UI event system: the selected object, and each pointer's events sent to the objects it
// presses, drags and is over. The current event system is the first enabled one (none without).
//
// Every frame the current event system, in its Update (the Update phase's behaviour step, after
// the engine's input step published the frame's touches and mouse), lays out the canvases and
// sends the touches and the mouse to the calls below, each on the topmost UI hit under its
// pointer (PointerInputModule.h tells which call when). Tests and tools can also make the calls
// themselves, with the object under the pointer given explicitly. Each pointer has its own press,
// drag and hover: touches are their finger ids, the mouse is -1 (PointerEventData::MousePointerId),
// the default of every call. What each call sends, in order (Execute and ExecuteHierarchy as in
// ExecuteEvents.h):
//
//   Press(target, position, button)   clears the selection unless target's select handler holds it;
//                                     pointer exit/enter for the change of the object it is over;
//                                     ExecuteHierarchy<IPointerDownHandler>; the press goes to the
//                                     object that took it, else to target's click handler up the
//                                     hierarchy; clickCount counts presses of that object less than
//                                     0.3 s of unscaled time apart. A press while pressed first
//                                     releases the earlier one.
//   Move(target, position)            pointer exit/enter; while pressed, once the pointer is at least
//                                     PixelDragThreshold pixels from where it went down, begin-drag
//                                     on the drag handler and then a drag for this and every later
//                                     move; a drag handler that did not take the press sends it a
//                                     pointer up and the release makes no click.
//   Release(target, position)         pointer up to the pressed object; a click to it when target's
//                                     click handler is that object and the press is still eligible;
//                                     end-drag when dragging; then pointer exit (a touch leaves).
//   Click(target, position, button)   Press and Release on target.
//   Drag(target, from, to)            Press at from, Move to to, Release at to.
//   Scroll(target, delta)             ExecuteHierarchy<IScrollHandler> from target.
//   Submit(target)                    Execute<ISubmitHandler> on target (a device sends it to the
//                                     selected object).
//
// RaycastAll asks every registered raycaster (BaseRaycaster.h) that is active and enabled and
// orders the hits topmost first (RaycastComparer.h); one that throws is logged and the others
// still answer. IsPointerOverGameObject tells whether a pointer is over a UI object: one a
// raycast found under it at its last event (a lifted touch is over nothing).
//
// Handler exceptions are logged and the event goes on (ExecuteEvents). A handler may destroy the
// event system itself (a click that loads another scene): the gesture still ends soundly. Main
// thread only.

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/EventSystemState.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Platform::UI {

namespace Detail {
class PointerInputModule;
}

class EventSystem : public Component {
public:
    using InputButton = PointerEventData::InputButton;

    static constexpr int DefaultPixelDragThreshold = Detail::EventSystemState::DefaultPixelDragThreshold;
    static constexpr double DoubleClickSeconds = Detail::EventSystemState::DoubleClickSeconds;

    EventSystem();

    static EventSystem* Current();

    GameObject* GetCurrentSelectedGameObject() const { return _state->GetCurrentSelectedGameObject(); }
    // Sends deselect to the old object and select to the new one. Selecting from inside a select
    // or deselect handler logs an error and changes nothing.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);

    int PixelDragThreshold() const { return _state->pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _state->pixelDragThreshold = pixels; }

    static constexpr int Mouse = PointerEventData::MousePointerId;

    void Press(GameObject* target, Vector2 position, InputButton button = InputButton::Left, int pointerId = Mouse);
    void Move(GameObject* target, Vector2 position, int pointerId = Mouse);
    void Release(GameObject* target, Vector2 position, int pointerId = Mouse);
    void Click(GameObject* target, Vector2 position = {}, InputButton button = InputButton::Left,
               int pointerId = Mouse);
    void Drag(GameObject* target, Vector2 from, Vector2 to, int pointerId = Mouse);
    void Scroll(GameObject* target, Vector2 scrollDelta, int pointerId = Mouse);
    void Submit(GameObject* target);

    // The hits of every raycaster under eventData.position, topmost first; results is cleared
    // first and keeps its capacity.
    static void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    bool IsPointerOverGameObject(int pointerId = Mouse) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<Detail::EventSystemState> _state;
    std::shared_ptr<Detail::PointerInputModule> _input;
};

}  // namespace Platform::UI
