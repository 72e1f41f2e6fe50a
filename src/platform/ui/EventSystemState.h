#pragma once
// What an event system knows between events (its pointers, the selection) and how it turns input
// into UI events (see EventSystem.h). The event system holds it by shared_ptr and every input call
// works on its own copy of that pointer: a handler may destroy the event system's object, and free
// it with its scene, in the middle of a gesture, and the rest of the gesture must not touch freed
// memory. Main thread only.
//
// Each pointer id has its own state (press, drag, hover, click count); the selection is shared.
// A pointer's state is made when the id is first used and stays put in memory, so a handler may
// hold its event data while another pointer's event is sent. A freed pointer (a lifted touch) is
// forgotten and its slot goes to the next new id; the same finger id coming back keeps its click
// history, so a double tap counts.

#include <memory>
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

    explicit EventSystemState(EventSystem* owner) : _owner(owner), _baseEvent(owner) {}

    GameObject* GetCurrentSelectedGameObject() const { return _selected.GetOrNull(); }
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData);

    int pixelDragThreshold = DefaultPixelDragThreshold;

    void Press(GameObject* target, Vector2 position, InputButton button, int pointerId);
    void Move(GameObject* target, Vector2 position, int pointerId);
    // Ends the press. A pointer that leaves (a lifted touch) leaves what it is over; one that
    // stays (the mouse) is over target afterwards.
    void Release(GameObject* target, Vector2 position, int pointerId, bool leaves = true);
    void Scroll(GameObject* target, Vector2 scrollDelta, int pointerId);
    void Submit(GameObject* target);

    // The pointer's event data, made when the id is first used.
    PointerEventData& Pointer(int pointerId) { return State(pointerId).data; }
    bool IsPressed(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Forgets a pointer that is gone (a lifted touch); call it after its release.
    void FreePointer(int pointerId);

private:
    struct PointerState {
        explicit PointerState(EventSystem* owner) : data(owner) {}
        PointerEventData data;
        Ref<GameObject> lastPress;
        bool pressed = false;
        bool inUse = true;
    };

    PointerState* Find(int pointerId) const;
    PointerState& State(int pointerId);
    void Claim(PointerState& state, int pointerId, bool keepHistory);

    PointerEventData& NextPointerEvent(PointerState& state, Vector2 position);
    void DeselectIfSelectionChanged(GameObject* target, PointerEventData& eventData);
    void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnter);
    void ChangeHover(PointerEventData& eventData, GameObject* oldEnter, GameObject* newEnter,
                     std::vector<Ref<GameObject>>& exitChain, std::vector<Ref<GameObject>>& enterChain);
    void CountClick(PointerState& state, GameObject* pressed);
    void ProcessDrag(PointerEventData& eventData);
    bool ShouldStartDrag(const PointerEventData& eventData) const;

    EventSystem* _owner;
    std::vector<std::unique_ptr<PointerState>> _pointers;
    BaseEventData _baseEvent;
    Ref<GameObject> _selected;
    std::vector<Ref<GameObject>> _exitChain;  // kept for their capacity
    std::vector<Ref<GameObject>> _enterChain;
    bool _selecting = false;
    bool _hovering = false;  // exit and enter events are being sent
};

}  // namespace Detail
}  // namespace Platform::UI
