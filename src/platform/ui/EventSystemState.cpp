/*
 * Keeps each pointer's press, hover and drag between input calls and turns the changes into
 * handler calls. Press, Move, Release and Scroll find the pointer's state by id, store the new
 * position in its event data and pass that same data to the handlers they call. Press records who
 * gets the later pointer up and drag, Move drags while the press lasts, and Release uses those
 * records and clears them. Handlers run in the middle of these methods and may call back in, so
 * the order of sends and state changes matters.
 */
#include "platform/ui/EventSystemState.h"

#include <fmt/format.h>

#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ISubmitHandler.h"

namespace Platform::UI::Detail {

namespace {

GameObject* ParentOf(GameObject* object) {
    Transform* parent = object->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

// The nearest object that is a or one of its ancestors and also b or one of b's ancestors.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // With no valid b there is no common root, so the whole chain of a gets its exits.
    if (!Object::IsValid(b)) return nullptr;
    for (GameObject* object = a; Object::IsValid(object); object = ParentOf(object))
        if (b->GetTransform()->IsChildOf(object->GetTransform())) return object;
    return nullptr;
}

// from and its ancestors up to, not including, stop.
void CollectChain(GameObject* from, GameObject* stop, std::vector<Ref<GameObject>>& chain) {
    chain.clear();
    for (GameObject* object = from; Object::IsValid(object) && object != stop; object = ParentOf(object))
        chain.emplace_back(object);
}

template <typename Handler>
void SendToChain(const std::vector<Ref<GameObject>>& chain, PointerEventData& eventData) {
    // An object destroyed by an earlier handler reads as null here, and Execute sends nothing to
    // null.
    for (const Ref<GameObject>& object : chain) ExecuteEvents::Execute<Handler>(object.GetOrNull(), eventData);
}

}  // namespace

void EventSystemState::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (_selecting) {
        Debug::LogError(fmt::format("Attempting to select {0} while already selecting an object.",
                                    Object::IsValid(selected) ? selected->Name() : "null"));
        return;
    }
    // A destroyed selection reads as null, so selecting null after it sends nothing.
    if (selected == GetCurrentSelectedGameObject()) return;
    Ref<GameObject> next(selected);  // a deselect handler may destroy it
    _selecting = true;
    BaseEventData& data = eventData ? *eventData : _baseEvent;
    ExecuteEvents::Execute<IDeselectHandler>(GetCurrentSelectedGameObject(), data);
    // Changed between the two sends: the deselect handler still finds the old object selected, the
    // select handler finds the new one.
    _selected = next;
    ExecuteEvents::Execute<ISelectHandler>(next.GetOrNull(), data);
    _selecting = false;
}

EventSystemState::PointerState* EventSystemState::Find(int pointerId) const {
    for (const auto& state : _pointers)
        if (state->inUse && state->data.pointerId == pointerId) return state.get();
    return nullptr;
}

// Looks for the id in use, then for a freed slot that last had this id, then for any freed slot,
// and only then adds one. The second step has to come before the third: finger 0 tapping again
// gets its own slot back with lastPress and clickCount, where another slot would start it from
// nothing.
EventSystemState::PointerState& EventSystemState::State(int pointerId) {
    if (PointerState* state = Find(pointerId)) return *state;
    for (const auto& state : _pointers)
        if (state->data.pointerId == pointerId) {
            Claim(*state, pointerId, true);
            return *state;
        }
    for (const auto& state : _pointers)
        if (!state->inUse) {
            Claim(*state, pointerId, false);
            return *state;
        }
    PointerState& state = *_pointers.emplace_back(std::make_unique<PointerState>(_owner));
    state.data.pointerId = pointerId;
    return state;
}

void EventSystemState::Claim(PointerState& state, int pointerId, bool keepHistory) {
    if (!keepHistory) {
        state.data = PointerEventData(_owner);
        state.data.pointerId = pointerId;
        state.lastPress.Reset();
    }
    state.pressed = false;
    state.inUse = true;
}

// Uses Find rather than State, so asking about an unknown id makes no pointer.
bool EventSystemState::IsPressed(int pointerId) const {
    const PointerState* state = Find(pointerId);
    return state && state->pressed;
}

bool EventSystemState::IsPointerOverGameObject(int pointerId) const {
    const PointerState* state = Find(pointerId);
    return state && state->data.pointerEnter.IsAlive();
}

// Sends nothing. A press still held would be dropped without a pointer up, because Claim resets
// pressed when the slot is taken again.
void EventSystemState::FreePointer(int pointerId) {
    if (PointerState* state = Find(pointerId)) state->inUse = false;
}

PointerEventData& EventSystemState::NextPointerEvent(PointerState& state, Vector2 position) {
    PointerEventData& data = state.data;
    // Must come before position is overwritten: from (10, 10) to (13, 14) the delta is (3, 4).
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = {};
    return data;
}

// Compares the nearest select handler at or above target, so pressing a child of the selected
// object keeps the selection. Otherwise the selection is only cleared; selecting the new object is
// left to handlers.
void EventSystemState::DeselectIfSelectionChanged(GameObject* target, PointerEventData& eventData) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    if (selectHandler != GetCurrentSelectedGameObject()) SetSelectedGameObject(nullptr, &eventData);
}

void EventSystemState::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnter) {
    GameObject* oldEnter = eventData.pointerEnter.GetOrNull();
    if (oldEnter == newEnter) return;
    if (_hovering) {
        // A handler moved a pointer again: the lists in use are not to be touched.
        std::vector<Ref<GameObject>> exitChain, enterChain;
        ChangeHover(eventData, oldEnter, newEnter, exitChain, enterChain);
        return;
    }
    // Lends the shared lists to the outermost change; a nested one sees the flag and uses its own.
    _hovering = true;
    ChangeHover(eventData, oldEnter, newEnter, _exitChain, _enterChain);
    _hovering = false;
}

void EventSystemState::ChangeHover(PointerEventData& eventData, GameObject* oldEnter, GameObject* newEnter,
                                   std::vector<Ref<GameObject>>& exitChain, std::vector<Ref<GameObject>>& enterChain) {
    // Objects above both stay hovered. Going from A/B/C to A/D the common root is A: C and then B
    // get an exit, D gets an enter, and A gets neither.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    // Both chains first: a handler may move or destroy objects of either.
    CollectChain(oldEnter, common, exitChain);
    CollectChain(newEnter, common, enterChain);
    Ref<GameObject> enter(newEnter);
    SendToChain<IPointerExitHandler>(exitChain, eventData);
    // Exit handlers still see the old object in pointerEnter, enter handlers the new one.
    eventData.pointerEnter = enter;
    SendToChain<IPointerEnterHandler>(enterChain, eventData);
    exitChain.clear();
    enterChain.clear();
}

// Every step below reads the objects it is given through Refs: any handler may destroy an object
// of the gesture, or free it with its scene.

void EventSystemState::Press(GameObject* target, Vector2 position, InputButton button, int pointerId) {
    Ref<GameObject> over(target);
    PointerState& state = State(pointerId);
    // Handlers of this release may destroy target, which is why over is taken first.
    if (state.pressed) Release(state.data.pointerEnter.GetOrNull(), state.data.position, pointerId);
    PointerEventData& data = NextPointerEvent(state, position);
    data.button = button;
    // A press is not a movement: the jump from the pointer's last position, perhaps that of an
    // earlier tap, must not show as a delta.
    data.delta = {};
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    state.pressed = true;
    // Comes before pointer down, so that a selection made by a pointer down handler is not cleared
    // again.
    DeselectIfSelectionChanged(over.GetOrNull(), data);
    HandlePointerExitAndEnter(data, over.GetOrNull());
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.GetOrNull(), data);
    // An object that handles clicks but not pointer down still becomes the pressed one, or Release
    // would find nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.GetOrNull());
    CountClick(state, pressed.GetOrNull());
    data.pointerPress = pressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.GetOrNull());
}

void EventSystemState::CountClick(PointerState& state, GameObject* pressed) {
    const double now = Time::UnscaledTime();
    PointerEventData& data = state.data;
    const bool repeated =
        pressed && pressed == state.lastPress.GetOrNull() && now - data.clickTime < DoubleClickSeconds;
    data.clickCount = repeated ? data.clickCount + 1 : 1;
    data.clickTime = now;
}

void EventSystemState::Move(GameObject* target, Vector2 position, int pointerId) {
    PointerState& state = State(pointerId);
    PointerEventData& data = NextPointerEvent(state, position);
    HandlePointerExitAndEnter(data, target);
    if (state.pressed) ProcessDrag(data);
}

// Compares squares, which needs no root. With a threshold of 10, a move of (6, 8) gives 100 and
// starts the drag, while (6, 7) gives 85 and does not. The distance is from the press position, so
// small moves add up.
bool EventSystemState::ShouldStartDrag(const PointerEventData& data) const {
    const float threshold = static_cast<float>(pixelDragThreshold);
    return (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
}

void EventSystemState::ProcessDrag(PointerEventData& data) {
    // A pointer that rests sends no drag, even if Move is called every frame.
    if (!data.pointerDrag || data.delta == Vector2{}) return;
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.GetOrNull(), data);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When one object has both the press and the drag it keeps the press, and can still be clicked
    // on release.
    if (data.pointerPress.GetOrNull() != data.pointerDrag.GetOrNull()) {
        // The drag takes the pointer from the object that was pressed.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.GetOrNull(), data);
        data.eligibleForClick = false;
        // With this null, later moves and the release send no second pointer up.
        data.pointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.GetOrNull(), data);
}

void EventSystemState::Release(GameObject* target, Vector2 position, int pointerId, bool leaves) {
    PointerState* found = Find(pointerId);
    if (!found || !found->pressed) return;
    PointerState& state = *found;
    Ref<GameObject> over(target);
    PointerEventData& data = NextPointerEvent(state, position);
    // Cleared before any handler runs, so a Release made from one of them returns at the check
    // above.
    state.pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.GetOrNull(), data);
    // Pressing one button and releasing over another gives a different click handler here, hence
    // no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.GetOrNull());
    GameObject* pressed = data.pointerPress.GetOrNull();
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data);
    state.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    // The end-drag handler still sees dragging and pointerDrag set; both are cleared after it.
    if (data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.GetOrNull(), data);
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(data, leaves ? nullptr : over.GetOrNull());
}

void EventSystemState::Scroll(GameObject* target, Vector2 scrollDelta, int pointerId) {
    PointerState& state = State(pointerId);
    // Passing the pointer's own position leaves it in place and makes the delta zero.
    PointerEventData& data = NextPointerEvent(state, state.data.position);
    data.scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data);
}

void EventSystemState::Submit(GameObject* target) { ExecuteEvents::Execute<ISubmitHandler>(target, _baseEvent); }

}  // namespace Platform::UI::Detail
