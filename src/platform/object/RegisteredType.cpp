/*
 * Makes objects and scene components through the maker functions stored in a type record; a record
 * without the requested maker, such as one known by name only, throws.
 */
#include "platform/object/RegisteredType.h"

#include "platform/object/Exceptions.h"

namespace Platform {

// The short name is read from _fullName because the parameter is already moved from; _fullName
// must stay declared before _name.
RegisteredType::RegisteredType(std::string fullName)
    : _fullName(std::move(fullName)), _name(Platform::Detail::ShortTypeName(_fullName)) {}

std::unique_ptr<ReflectedObject> RegisteredType::CreateInstance() const {
    if (!_create) throw Platform::InvalidOperationException("The type " + _fullName + " cannot be created by name.");
    return _create();
}

Platform::Component* RegisteredType::AddTo(Platform::GameObject& object) const {
    if (!_addTo) throw Platform::InvalidOperationException("The type " + _fullName + " is not a scene component.");
    return _addTo(object);
}

}  // namespace Platform
