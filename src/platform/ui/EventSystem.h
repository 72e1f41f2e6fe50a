#pragma once
// The UI event system: the selected object, and the one pointer's events sent to the objects it
// presses, drags and is over. The current event system is the first enabled one (none without).
//
// Input comes in through the calls below with the object under the pointer given explicitly; a
// device's touches and the mouse reach the same calls each frame, with the object found by the UI
// raycast. What each call sends, in order (Execute and ExecuteHierarchy as in ExecuteEvents.h):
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
// Handler exceptions are logged and the event goes on (ExecuteEvents). A handler may destroy the
// event system itself (a click that loads another scene): the gesture still ends soundly. Main
// thread only.

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/EventSystemState.h"
#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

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

    void Press(GameObject* target, Vector2 position, InputButton button = InputButton::Left);
    void Move(GameObject* target, Vector2 position);
    void Release(GameObject* target, Vector2 position);
    void Click(GameObject* target, Vector2 position = {}, InputButton button = InputButton::Left);
    void Drag(GameObject* target, Vector2 from, Vector2 to);
    void Scroll(GameObject* target, Vector2 scrollDelta);
    void Submit(GameObject* target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Detail::EventSystemState> _state;
};

}  // namespace Platform::UI
