/*
 * Shows a true/false choice purely by colour: each action passes the same two buttons to Tint in
 * its own order, and the choice itself is not stored.
 */
#include "framework/core/admin/AdminBoolMultiselect.h"

namespace Velmo::Tamber::Admin {

AdminBoolMultiselect::AdminBoolMultiselect(Platform::UI::Button* trueButton, Platform::UI::Button* falseButton, bool value)
    : AdminBoolMultiselect(trueButton, falseButton) {
    SetButtons(value);
}

AdminBoolMultiselect::AdminBoolMultiselect(Platform::UI::Button* trueButton, Platform::UI::Button* falseButton)
    : trueButton(trueButton), falseButton(falseButton) {}

// Either button, or its graphic, may be missing; the other one is still tinted.
void AdminBoolMultiselect::Tint(Platform::UI::Button* chosen, Platform::UI::Button* other) {
    if (chosen && chosen->TargetGraphic()) chosen->TargetGraphic()->SetColor(_highlightedColor);
    if (other && other->TargetGraphic()) other->TargetGraphic()->SetColor(_disabledColor);
}

}  // namespace Velmo::Tamber::Admin
