#pragma once
// One class that can be found by name (TypeRegistry): its full name in dotted form, its simple name,
// and how to make one. A class is created with its parameterless constructor; a scene component is
// added to a scene object; a class that is not made this way (a vendor SDK's entry type) is only
// known to be present.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/object/ReflectedObject.h"

namespace Platform {

class RegisteredType {
public:
    template <typename T>
    static RegisteredType Of() {
        RegisteredType type(Platform::FullTypeName<T>());
        if constexpr (std::is_base_of_v<Platform::Component, T>) {
            type._addTo = [](Platform::GameObject& object) -> Platform::Component* { return object.AddComponent<T>(); };
        } else {
            static_assert(std::is_base_of_v<ReflectedObject, T>, "a class created by name derives from ReflectedObject");
            type._create = []() -> std::unique_ptr<ReflectedObject> { return std::make_unique<T>(); };
        }
        return type;
    }
    // A class that is not made by name, known by its full name.
    static RegisteredType Named(std::string fullName) { return RegisteredType(std::move(fullName)); }

    const std::string& FullName() const { return _fullName; }
    const std::string& Name() const { return _name; }
    bool IsComponent() const { return static_cast<bool>(_addTo); }
    bool CanCreate() const { return static_cast<bool>(_create); }

    // A new object, or what its constructor throws; InvalidOperationException for a class that is
    // not created this way.
    std::unique_ptr<ReflectedObject> CreateInstance() const;
    // Adds the component to the object; InvalidOperationException for a class that is none.
    Platform::Component* AddTo(Platform::GameObject& object) const;

private:
    explicit RegisteredType(std::string fullName);

    std::string _fullName;
    std::string _name;
    std::function<std::unique_ptr<ReflectedObject>()> _create;
    std::function<Platform::Component*(Platform::GameObject&)> _addTo;
};

}  // namespace Platform
