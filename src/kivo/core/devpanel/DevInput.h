#pragma once
// A marked static text property of the panel with its marker and the row that shows it.

#include <functional>
#include <string>
#include <string_view>

#include "kivo/core/devpanel/attributes/DevPanelInputAttribute.h"
#include "kivo/core/devpanel/DevPanelInputButton.h"
#include "platform/object/Ref.h"

namespace Kivo::Core::DevPanel {


class DevInput {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    DevInput(std::string name, Getter getter, Setter setter, Attributes::DevPanelInputAttribute attribute)
        : _name(std::move(name)), _getter(std::move(getter)), _setter(std::move(setter)),
          Attribute(std::move(attribute)) {}

    const std::string& Name() const { return _name; }
    // The property's text; the empty text when reading fails (logged).
    std::string GetValue() const;
    // Writes the text unchanged (the property parses it) and refreshes the row; a failure is logged
    // and shown as an error message.
    void SetValue(const std::string& inputText);
    void SetButton(DevPanelInputButton* newButton);

private:
    std::string _name;
    Getter _getter;
    Setter _setter;
    Platform::Ref<DevPanelInputButton> _button;

public:
    const Attributes::DevPanelInputAttribute Attribute;
};

}  // namespace Kivo::Core::DevPanel
