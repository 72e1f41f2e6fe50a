/*
 * Edits one DevInput at a time: Show loads its value into the field, and Done writes the field
 * back and closes.
 */
#include "kivo/core/devpanel/DevPanelInputView.h"

#include "kivo/core/devpanel/DevInput.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::DevPanel {

void DevPanelInputView::Awake() {
    DoneButton_->Clicked.Add([this] { Done(); });
    CloseButton_->Clicked.Add([this] { GetGameObject()->SetActive(false); });
    GetGameObject()->SetActive(false);
}

void DevPanelInputView::Show(std::shared_ptr<DevInput> devInput) {
    _devInput = std::move(devInput);
    GetGameObject()->SetActive(true);
    if (Platform::UI::Text* header = Header_.GetOrNull())
        header->SetText(_devInput ? _devInput->Attribute.Header.value_or("") : "");
    Input_->SetTextWithoutNotify(_devInput ? _devInput->GetValue() : "");
    Input_->ActivateInputField();
}

// Without an input the dialog stays open and nothing is written; only the close button dismisses
// it then.
void DevPanelInputView::Done() {
    if (!_devInput) return;
    _devInput->SetValue(Input_->Text());
    GetGameObject()->SetActive(false);
}

}  // namespace Kivo::Core::DevPanel
