#include "sdk/admin/ToggleButton.h"

#include "platform/scene/GameObject.h"

namespace Velmo::Ostrel::Admin {

void ToggleButton::Start() {
    _image = GetGameObject()->GetComponent<Platform::UI::Image>();
    _currentState = _tempState = ButtonState::Enabled;
}

void ToggleButton::Paint(const Platform::Color& color) {
    if (Platform::UI::Image* image = _image.GetOrNull()) image->SetColor(color);
}

void ToggleButton::ChangeStateOfButtonUI() {
    if (_currentState != ButtonState::Pending) {
        _tempState = _currentState;
        _currentState = ButtonState::Pending;
        Paint(_PendingColor);
        return;
    }
    _currentState = _tempState;
    Paint(_currentState == ButtonState::Disabled ? _DisabledColor : _EnabledColor);
}

void ToggleButton::ChangeState() {
    if (_tempState == ButtonState::Enabled) {
        _currentState = ButtonState::Disabled;
        Paint(_DisabledColor);
    } else if (_tempState == ButtonState::Disabled) {
        _currentState = ButtonState::Enabled;
        Paint(_EnabledColor);
    }
}

}  // namespace Velmo::Ostrel::Admin
