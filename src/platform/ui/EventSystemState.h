#pragma once
// What an event system knows between events (the pointer, the selection) and how it turns input
// into UI events (see EventSystem.h). The event system holds it by shared_ptr and every input call
// works on its own copy of that pointer: a handler may destroy the event system's object, and free
// it with its scene, in the middle of a gesture, and the rest of the gesture must not touch freed
// memory. Main thread only.

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class EventSystem;

namespace Detail {

class EventSystemState {
public:
    using InputButton = PointerEventData::InputButton;

    static constexpr int DefaultPixelDragThreshold = 10;
    static constexpr double DoubleClickSeconds = 0.3;

    explicit EventSystemState(EventSystem* owner) : _pointer(owner), _baseEvent(owner) {}

    GameObject* GetCurrentSelectedGameObject() const { return _selected.GetOrNull(); }
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData);

    int pixelDragThreshold = DefaultPixelDragThreshold;

    void Press(GameObject* target, Vector2 position, InputButton button);
    void Move(GameObject* target, Vector2 position);
    void Release(GameObject* target, Vector2 position);
    void Scroll(GameObject* target, Vector2 scrollDelta);
    void Submit(GameObject* target);

private:
    PointerEventData& NextPointerEvent(Vector2 position);
    void DeselectIfSelectionChanged(GameObject* target);
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void ChangeHover(GameObject* oldEnter, GameObject* newEnter, std::vector<Ref<GameObject>>& exitChain,
                     std::vector<Ref<GameObject>>& enterChain);
    void CountClick(GameObject* pressed);
    void ProcessDrag();
    bool ShouldStartDrag() const;

    PointerEventData _pointer;
    BaseEventData _baseEvent;
    Ref<GameObject> _selected;
    Ref<GameObject> _lastPress;
    std::vector<Ref<GameObject>> _exitChain;  // kept for their capacity
    std::vector<Ref<GameObject>> _enterChain;
    bool _pressed = false;
    bool _selecting = false;
    bool _hovering = false;  // exit and enter events are being sent
};

}  // namespace Detail
}  // namespace Platform::UI
