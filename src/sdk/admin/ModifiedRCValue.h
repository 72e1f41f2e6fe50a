#pragma once
// One row of the remote-config tab's overrides: the key's name, a select and a delete button,
// each calling its listener with the row.

#include <functional>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Admin {

class ModifiedRCValue : public Platform::Component {
public:
    using RowListener = std::function<void(ModifiedRCValue&)>;

    // Template settings.
    Platform::Ref<Platform::UI::Text> _text;
    Platform::Ref<Platform::UI::Button> _selectButton;
    Platform::Ref<Platform::UI::Button> _deleteButton;

    std::string key;

    void Create(const std::string& name, RowListener onSelect, RowListener onDelete);
};

}  // namespace Velmo::Ostrel::Admin
