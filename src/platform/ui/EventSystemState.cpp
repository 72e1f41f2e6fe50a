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
    for (const Ref<GameObject>& object : chain) ExecuteEvents::Execute<Handler>(object.GetOrNull(), eventData);
}

}  // namespace

void EventSystemState::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (_selecting) {
        Debug::LogError(fmt::format("Attempting to select {0} while already selecting an object.",
                                    Object::IsValid(selected) ? selected->Name() : "null"));
        return;
    }
    if (selected == GetCurrentSelectedGameObject()) return;
    Ref<GameObject> next(selected);  // a deselect handler may destroy it
    _selecting = true;
    BaseEventData& data = eventData ? *eventData : _baseEvent;
    ExecuteEvents::Execute<IDeselectHandler>(GetCurrentSelectedGameObject(), data);
    _selected = next;
    ExecuteEvents::Execute<ISelectHandler>(next.GetOrNull(), data);
    _selecting = false;
}

PointerEventData& EventSystemState::NextPointerEvent(Vector2 position) {
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    _pointer.scrollDelta = {};
    return _pointer;
}

void EventSystemState::DeselectIfSelectionChanged(GameObject* target) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    if (selectHandler != GetCurrentSelectedGameObject()) SetSelectedGameObject(nullptr, &_pointer);
}

void EventSystemState::HandlePointerExitAndEnter(GameObject* newEnter) {
    GameObject* oldEnter = _pointer.pointerEnter.GetOrNull();
    if (oldEnter == newEnter) return;
    if (_hovering) {
        // A handler moved the pointer again: the lists in use are not to be touched.
        std::vector<Ref<GameObject>> exitChain, enterChain;
        ChangeHover(oldEnter, newEnter, exitChain, enterChain);
        return;
    }
    _hovering = true;
    ChangeHover(oldEnter, newEnter, _exitChain, _enterChain);
    _hovering = false;
}

void EventSystemState::ChangeHover(GameObject* oldEnter, GameObject* newEnter, std::vector<Ref<GameObject>>& exitChain,
                                   std::vector<Ref<GameObject>>& enterChain) {
    GameObject* common = CommonRoot(oldEnter, newEnter);
    // Both chains first: a handler may move or destroy objects of either.
    CollectChain(oldEnter, common, exitChain);
    CollectChain(newEnter, common, enterChain);
    Ref<GameObject> enter(newEnter);
    SendToChain<IPointerExitHandler>(exitChain, _pointer);
    _pointer.pointerEnter = enter;
    SendToChain<IPointerEnterHandler>(enterChain, _pointer);
    exitChain.clear();
    enterChain.clear();
}

// Every step below reads the objects it is given through Refs: any handler may destroy an object
// of the gesture, or free it with its scene.

void EventSystemState::Press(GameObject* target, Vector2 position, InputButton button) {
    Ref<GameObject> over(target);
    if (_pressed) Release(_pointer.pointerEnter.GetOrNull(), _pointer.position);
    PointerEventData& data = NextPointerEvent(position);
    data.button = button;
    data.delta = {};
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.dragging = false;
    _pressed = true;
    DeselectIfSelectionChanged(over.GetOrNull());
    HandlePointerExitAndEnter(over.GetOrNull());
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.GetOrNull(), data);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.GetOrNull());
    CountClick(pressed.GetOrNull());
    data.pointerPress = pressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.GetOrNull());
}

void EventSystemState::CountClick(GameObject* pressed) {
    const double now = Time::UnscaledTime();
    const bool repeated = pressed && pressed == _lastPress.GetOrNull() && now - _pointer.clickTime < DoubleClickSeconds;
    _pointer.clickCount = repeated ? _pointer.clickCount + 1 : 1;
    _pointer.clickTime = now;
}

void EventSystemState::Move(GameObject* target, Vector2 position) {
    NextPointerEvent(position);
    HandlePointerExitAndEnter(target);
    if (_pressed) ProcessDrag();
}

bool EventSystemState::ShouldStartDrag() const {
    const float threshold = static_cast<float>(pixelDragThreshold);
    return (_pointer.position - _pointer.pressPosition).SqrMagnitude() >= threshold * threshold;
}

void EventSystemState::ProcessDrag() {
    PointerEventData& data = _pointer;
    if (!data.pointerDrag || data.delta == Vector2{}) return;
    if (!data.dragging && ShouldStartDrag()) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.GetOrNull(), data);
        data.dragging = true;
    }
    if (!data.dragging) return;
    if (data.pointerPress.GetOrNull() != data.pointerDrag.GetOrNull()) {
        // The drag takes the pointer from the object that was pressed.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.GetOrNull(), data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.GetOrNull(), data);
}

void EventSystemState::Release(GameObject* target, Vector2 position) {
    if (!_pressed) return;
    Ref<GameObject> over(target);
    PointerEventData& data = NextPointerEvent(position);
    _pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.GetOrNull(), data);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.GetOrNull());
    GameObject* pressed = data.pointerPress.GetOrNull();
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data);
    _lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    if (data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.GetOrNull(), data);
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(nullptr);
}

void EventSystemState::Scroll(GameObject* target, Vector2 scrollDelta) {
    PointerEventData& data = NextPointerEvent(_pointer.position);
    data.scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data);
}

void EventSystemState::Submit(GameObject* target) { ExecuteEvents::Execute<ISubmitHandler>(target, _baseEvent); }

}  // namespace Platform::UI::Detail
