#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy() && IsAlive();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying) return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::EngineActivate() {
    if (_destroying) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    if (_enabled && !_enabledCalled && IsAlive()) {
        _enabledCalled = true;
        OnEnable();
    }
}

void Component::EngineDeactivate() {
    if (_enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::EngineDestroy() {
    if (_destroying) return;
    _destroying = true;
    EngineDeactivate();
    if (_awoken) OnDestroy();
    MarkDestroyed();
}

}  // namespace Platform
