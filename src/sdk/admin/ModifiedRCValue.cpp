/*
 * Sets one row's key and label and adds to each button a click handler that passes the row itself
 * to the caller's listener.
 */
#include "sdk/admin/ModifiedRCValue.h"

namespace Velmo::Ostrel::Admin {

// Handlers are added and none is removed, so a second call would make one press run both.
void ModifiedRCValue::Create(const std::string& name, RowListener onSelect, RowListener onDelete) {
    key = name;
    if (Platform::UI::Text* text = _text.GetOrNull()) text->SetText(name);
    // The row outlives neither button: they are its children.
    if (Platform::UI::Button* select = _selectButton.GetOrNull())
        select->onClick.Add([this, onSelect = std::move(onSelect)] { onSelect(*this); });
    if (Platform::UI::Button* remove = _deleteButton.GetOrNull())
        remove->onClick.Add([this, onDelete = std::move(onDelete)] { onDelete(*this); });
}

}  // namespace Velmo::Ostrel::Admin
