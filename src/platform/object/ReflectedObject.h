#pragma once
// The root of the classes that are created by type name (TypeRegistry): the SDK's service objects,
// locators and vendor adapters, the framework's installers and bridge wrappers. What is found by
// reflection elsewhere is found in the registry here, and a created object is then checked against
// the base its caller wants.

namespace Platform {

class ReflectedObject {
public:
    virtual ~ReflectedObject() = default;

protected:
    ReflectedObject() = default;
    ReflectedObject(const ReflectedObject&) = default;
    ReflectedObject& operator=(const ReflectedObject&) = default;
};

}  // namespace Platform
