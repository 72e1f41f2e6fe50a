/*
 * Fills a row from its DevInput and forwards clicks to the given callback.
 */
#include "kivo/core/devpanel/DevPanelInputButton.h"

#include "kivo/core/devpanel/DevInput.h"

namespace Kivo::Core::DevPanel {

void DevPanelInputButton::Initialize(DevInput* devInput, std::function<void()> onClick) {
    _devInput = devInput;
    if (Platform::UI::Text* header = Header_.GetOrNull())
        header->SetText(devInput ? devInput->Attribute.Header.value_or("") : "");
    Refresh();
    // Header_ and Value_ may be unset, but Button_ is used unchecked. Every Initialize adds
    // another handler, so call it once per row.
    Button_->Clicked.Add([onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
}

void DevPanelInputButton::Refresh() {
    if (Platform::UI::Text* value = Value_.GetOrNull()) value->SetText(_devInput ? _devInput->GetValue() : "");
}

}  // namespace Kivo::Core::DevPanel
