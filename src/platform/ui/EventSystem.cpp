#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace Platform::UI {

namespace {
// Enabled event systems in the order they were enabled; the first is current.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem::EventSystem() : _state(std::make_shared<Detail::EventSystemState>(this)) {}

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() { std::erase(EnabledSystems(), this); }

// Each call below holds the state itself: this event system may be freed by a handler meanwhile.

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->SetSelectedGameObject(selected, eventData);
}

void EventSystem::Press(GameObject* target, Vector2 position, InputButton button) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Press(target, position, button);
}

void EventSystem::Move(GameObject* target, Vector2 position) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Move(target, position);
}

void EventSystem::Release(GameObject* target, Vector2 position) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Release(target, position);
}

void EventSystem::Click(GameObject* target, Vector2 position, InputButton button) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    Ref<GameObject> over(target);
    state->Press(over.GetOrNull(), position, button);
    state->Release(over.GetOrNull(), position);
}

void EventSystem::Drag(GameObject* target, Vector2 from, Vector2 to) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    Ref<GameObject> over(target);
    state->Press(over.GetOrNull(), from, InputButton::Left);
    state->Move(over.GetOrNull(), to);
    state->Release(over.GetOrNull(), to);
}

void EventSystem::Scroll(GameObject* target, Vector2 scrollDelta) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Scroll(target, scrollDelta);
}

void EventSystem::Submit(GameObject* target) {
    std::shared_ptr<Detail::EventSystemState> state = _state;
    state->Submit(target);
}

}  // namespace Platform::UI
