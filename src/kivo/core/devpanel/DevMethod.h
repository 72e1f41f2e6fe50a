#pragma once
// A marked static operation of the panel with its marker.

#include <functional>
#include <string>

#include "kivo/core/devpanel/attributes/DevPanelButtonAttribute.h"

namespace Kivo::Core::DevPanel {

class DevMethod {
public:
    using Operation = std::function<void()>;

    DevMethod(std::string declaringType, std::string name, Operation operation,
              Attributes::DevPanelButtonAttribute attribute)
        : _declaringType(std::move(declaringType)),
          _name(std::move(name)),
          _operation(std::move(operation)),
          Attribute(std::move(attribute)) {}

    // The type the operation belongs to: two types may each have an operation of one name.
    const std::string& DeclaringType() const { return _declaringType; }
    const std::string& Name() const { return _name; }
    // Runs the operation; a failure is logged and shown as an error message, never passed on.
    void Invoke() const;

private:
    std::string _declaringType;
    std::string _name;
    Operation _operation;

public:
    const Attributes::DevPanelButtonAttribute Attribute;
};

}  // namespace Kivo::Core::DevPanel
