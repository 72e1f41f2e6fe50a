#pragma once
// The pair of buttons of a true/false admin value: the chosen one tinted _highlightedColor, the
// other _disabledColor. A plain holder; the buttons are the control's.

#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"

namespace Velmo::Tamber::Admin {

class AdminBoolMultiselect {
public:
    static constexpr Platform::Color _highlightedColor{0.9f, 0.9f, 0.9f, 1};
    static constexpr Platform::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};

    // Keeps the buttons and shows the value's look.
    AdminBoolMultiselect(Platform::UI::Button* trueButton, Platform::UI::Button* falseButton, bool value);
    // Keeps the buttons, changes no colour.
    AdminBoolMultiselect(Platform::UI::Button* trueButton, Platform::UI::Button* falseButton);

    void TrueButtonAction() { Tint(trueButton.GetOrNull(), falseButton.GetOrNull()); }
    void FalseButtonAction() { Tint(falseButton.GetOrNull(), trueButton.GetOrNull()); }
    void SetButtons(bool value) { value ? TrueButtonAction() : FalseButtonAction(); }

    Platform::Ref<Platform::UI::Button> trueButton;
    Platform::Ref<Platform::UI::Button> falseButton;

private:
    static void Tint(Platform::UI::Button* chosen, Platform::UI::Button* other);
};

}  // namespace Velmo::Tamber::Admin
