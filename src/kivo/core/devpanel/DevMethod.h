#pragma once
// A marked static operation of the panel with its marker.

#include <functional>
#include <string>

#include "kivo/core/devpanel/attributes/DevPanelButtonAttribute.h"

namespace Kivo::Core::DevPanel {

class DevMethod {
public:
    using Operation = std::function<void()>;

    DevMethod(std::string name, Operation operation, Attributes::DevPanelButtonAttribute attribute)
        : _name(std::move(name)), _operation(std::move(operation)), Attribute(std::move(attribute)) {}

    const std::string& Name() const { return _name; }
    // Runs the operation; a failure is logged and shown as an error message, never passed on.
    void Invoke() const;

private:
    std::string _name;
    Operation _operation;

public:
    const Attributes::DevPanelButtonAttribute Attribute;
};

}  // namespace Kivo::Core::DevPanel
