/*
 * Gives the button its tab name and click action, and swaps its colours when the tab opens or
 * closes.
 */
#include "kivo/core/devpanel/DevPanelTabButton.h"

namespace Kivo::Core::DevPanel {

// Call it once for each button: a second call would add another click handler beside the first.
void DevPanelTabButton::Initialize(std::string tabName, std::function<void(const std::string&)> onTabClicked) {
    _tabName = std::move(tabName);
    if (Platform::UI::Text* label = Label_.GetOrNull()) label->SetText(_tabName);
    Button_->Clicked.Add([this, onTabClicked = std::move(onTabClicked)] {
        if (onTabClicked) onTabClicked(_tabName);
    });
    SetActive(false);
}

void DevPanelTabButton::SetActive(bool isActive) {
    _isActive = isActive;
    if (Platform::UI::Image* background = Background_.GetOrNull())
        background->SetColor(isActive ? ActiveColor_ : InactiveColor_);
    if (Platform::UI::Text* label = Label_.GetOrNull())
        label->SetColor(isActive ? Platform::Color{0, 0, 0, 1} : Platform::Color{1, 1, 1, 1});
}

}  // namespace Kivo::Core::DevPanel
