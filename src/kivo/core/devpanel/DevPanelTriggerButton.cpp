/*
 * Connects the floating button to DevPanelAdmin::Show and switches its error indicator on and off.
 */
#include "kivo/core/devpanel/DevPanelTriggerButton.h"

#include "kivo/core/devpanel/DevPanelAdmin.h"

namespace Kivo::Core::DevPanel {

void DevPanelTriggerButton::Initialize() {
    Button_->Clicked.Add(&DevPanelAdmin::Show);
    // The template builds the indicator active, so it is put out here.
    SetErrorIndicatorIsVisible(false);
}

void DevPanelTriggerButton::SetErrorIndicatorIsVisible(bool isVisible) {
    if (Platform::GameObject* indicator = ErrorIndicator_.GetOrNull()) indicator->SetActive(isVisible);
}

}  // namespace Kivo::Core::DevPanel
