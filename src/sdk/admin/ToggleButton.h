#pragma once
// A three-state colour for an admin button whose action finishes later: a press shows Pending
// (ChangeStateOfButtonUI), the action's end shows the opposite of the state before the press
// (ChangeState); a second ChangeStateOfButtonUI while Pending goes back to that state.

#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Velmo::Ostrel::Admin {

class ToggleButton : public Platform::Component {
public:
    enum class ButtonState { Disabled = 0, Pending = 1, Enabled = 2 };

    static constexpr Platform::Color _EnabledColor{0.569f, 0.569f, 0.569f, 1};
    static constexpr Platform::Color _PendingColor{0.603f, 0.502f, 0.490f, 1};
    static constexpr Platform::Color _DisabledColor{0.636f, 0.440f, 0.426f, 1};

    void ChangeStateOfButtonUI();
    void ChangeState();
    ButtonState CurrentState() const { return _currentState; }

protected:
    void Start() override;

private:
    void Paint(const Platform::Color& color);

    Platform::Ref<Platform::UI::Image> _image;
    ButtonState _currentState = ButtonState::Enabled;
    ButtonState _tempState = ButtonState::Enabled;
};

}  // namespace Velmo::Ostrel::Admin
