#pragma once
// One integer tag per scene object, for the whole process: a map from the object's instance id to
// its tag. Tags stay until ClearTag; destroying an object does not remove its entry (a destroyed
// object keeps its instance id, so it can still be asked and cleared). The component overloads use
// the component's object. Main thread only.
//
// An unset object throws NullReferenceException; a destroyed component (whose object is no longer
// known) throws MissingReferenceException.

#include <cstdint>
#include <string_view>

namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Kivo::Core::Tools {

class ObjectTagging {
public:
    // The tag of a name: its stable hash (Platform::StableHash), the same in every run.
    static std::int32_t GetTagHash(std::string_view tagName);

    static void SetTag(const Platform::GameObject* object, std::int32_t tag);
    static void SetTag(const Platform::Component* component, std::int32_t tag);
    // True only when the object has a tag and it is this one.
    static bool HasTag(const Platform::GameObject* object, std::int32_t tag);
    static bool HasTag(const Platform::Component* component, std::int32_t tag);
    static void ClearTag(const Platform::GameObject* object);
    static void ClearTag(const Platform::Component* component);
};

}  // namespace Kivo::Core::Tools
