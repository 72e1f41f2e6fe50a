/*
 * Keeps one reason's chosen flag and its visible handle in step by sending both Select and
 * SetUnSelect through SetSelected, which is the only writer of the flag.
 */
#include "game/ui/viewcontrollers/support/DislikeReasonButton.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

void DislikeReasonButton::Initialize(std::function<void()> onClick) {
    if (auto* button = Button_.GetOrNull()) button->Clicked.Add(std::move(onClick));
    SetUnSelect();
}

void DislikeReasonButton::Select() { SetSelected(true); }
void DislikeReasonButton::SetUnSelect() { SetSelected(false); }

void DislikeReasonButton::SetSelected(bool selected) {
    _selected = selected;
    SetActive(SelectedHandle_, selected);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
