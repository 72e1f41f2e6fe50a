#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "platform/app/Debug.h"

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RaycastComparer.h"

namespace Platform::UI {

namespace {
// Enabled event systems in the order they were enabled; the first is current.
std::vector<EventSystem*>& EnabledSystems() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* systems = new std::vector<EventSystem*>();
    return *systems;
}
// The registered raycasters, copied for one RaycastAll: a raycaster may enable, disable or destroy
// others while it raycasts. The copy keeps its capacity; a RaycastAll inside a raycast (a raycaster
// that asks the others) gets a list of its own.
class RaycasterSnapshot {
public:
    RaycasterSnapshot() : _outermost(!_busy), _list(_outermost ? _shared : _nested) {
        _busy = true;
        const std::vector<BaseRaycaster*>& all = BaseRaycaster::AllRaycasters();
        _list.assign(all.begin(), all.end());
    }
    ~RaycasterSnapshot() {
        _list.clear();
        if (_outermost) _busy = false;
    }
    RaycasterSnapshot(const RaycasterSnapshot&) = delete;
    RaycasterSnapshot& operator=(const RaycasterSnapshot&) = delete;

    const std::vector<Ref<BaseRaycaster>>& Raycasters() const { return _list; }

private:
    static inline std::vector<Ref<BaseRaycaster>> _shared;
    static inline bool _busy = false;
    bool _outermost;
    std::vector<Ref<BaseRaycaster>> _nested;
    std::vector<Ref<BaseRaycaster>>& _list;
};
}  // namespace

EventSystem::EventSystem()
    : _state(std::make_shared<Detail::EventSystemState>(this)),
      _input(std::make_shared<Detail::PointerInputModule>(this, _state)) {}

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() { std::erase(EnabledSystems(), this); }

void EventSystem::Update() {
    if (Current() != this) return;
    std::shared_ptr<Detail::PointerInputModule> input = _input;
    input->Process();
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    RaycasterSnapshot snapshot;
    results.clear();
    for (const Ref<BaseRaycaster>& raycaster : snapshot.Raycasters()) {
        BaseRaycaster* live = raycaster.GetOrNull();
        if (!live || !live->IsActiveAndEnabled()) continue;
        try {
            live->Raycast(eventData, results);
        } catch (...) {
            // One failing raycaster must not take the pointer from the others.
            Debug::LogException(std::current_exception());
        }
    }
    RaycastComparer::Sort(results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return _state->IsPointerOverGameObject(pointerId); }

// Each call below holds the state itself: this event system may be freed by a handler meanwhile.

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->SetSelectedGameObject(selected, eventData);
}

void EventSystem::Press(GameObject* target, Vector2 position, InputButton button, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Press(target, position, button, pointerId);
}

void EventSystem::Move(GameObject* target, Vector2 position, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Move(target, position, pointerId);
}

void EventSystem::Release(GameObject* target, Vector2 position, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Release(target, position, pointerId);
}

void EventSystem::Click(GameObject* target, Vector2 position, InputButton button, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    Ref<GameObject> over(target);
    state->Press(over.GetOrNull(), position, button, pointerId);
    state->Release(over.GetOrNull(), position, pointerId);
}

void EventSystem::Drag(GameObject* target, Vector2 from, Vector2 to, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    Ref<GameObject> over(target);
    state->Press(over.GetOrNull(), from, InputButton::Left, pointerId);
    state->Move(over.GetOrNull(), to, pointerId);
    state->Release(over.GetOrNull(), to, pointerId);
}

void EventSystem::Scroll(GameObject* target, Vector2 scrollDelta, int pointerId) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Scroll(target, scrollDelta, pointerId);
}

void EventSystem::Submit(GameObject* target) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Submit(target);
}

}  // namespace Platform::UI
