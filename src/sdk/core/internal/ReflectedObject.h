#pragma once
// The root of the SDK's classes that are created by type name (TypeRegistry): service objects,
// locators and vendor adapters. What C# finds by reflection, this SDK finds in the registry, and
// a created object is then checked against the base its caller wants.

namespace Velmo::Ostrel::Core::Internal {

class ReflectedObject {
public:
    virtual ~ReflectedObject() = default;

protected:
    ReflectedObject() = default;
    ReflectedObject(const ReflectedObject&) = default;
    ReflectedObject& operator=(const ReflectedObject&) = default;
};

}  // namespace Velmo::Ostrel::Core::Internal
