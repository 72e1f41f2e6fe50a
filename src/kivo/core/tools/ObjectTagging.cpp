/*
 * Keeps one process-wide map from instance id to tag, which the set, has and clear calls all work
 * on. The component overloads resolve their object with ObjectOf and hand it to the object
 * overloads, which get the map key from IdOf. Both helpers throw before the map is touched, so a
 * refused call changes no tag.
 */
#include "kivo/core/tools/ObjectTagging.h"

#include <unordered_map>

#include "platform/lang/StableHash.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Tools {

namespace {

// A cleared entry is kept, marked unset: tagging the object again (the overlay views borrow and
// return raycasters at every show) then allocates nothing.
struct Entry {
    std::int32_t tag = 0;
    bool set = false;
};

// Built at the first call, so static initialisers in other source files can already tag objects.
std::unordered_map<int, Entry>& Tags() {
    static std::unordered_map<int, Entry> tags;
    return tags;
}

int IdOf(const Platform::GameObject* object) {
    if (!object) throw Platform::NullReferenceException("ObjectTagging needs an object; it is not set.");
    return object->InstanceId();
}

const Platform::GameObject* ObjectOf(const Platform::Component* component) {
    if (!component) throw Platform::NullReferenceException("ObjectTagging needs a component; it is not set.");
    // Tested before the object is asked for, so a destroyed component is reported as such instead
    // of being followed.
    if (!component->IsAlive())
        throw Platform::MissingReferenceException(
            "The component has been destroyed but you are still trying to access its object.");
    return component->GetGameObject();
}

}  // namespace

std::int32_t ObjectTagging::GetTagHash(std::string_view tagName) { return Platform::StableHash(tagName); }

void ObjectTagging::SetTag(const Platform::GameObject* object, std::int32_t tag) { Tags()[IdOf(object)] = {tag, true}; }

// Uses find, so asking about an untagged object adds no entry. The set flag must be tested too,
// because ClearTag leaves the number behind: after SetTag(o, 5) and ClearTag(o) the entry still
// holds 5, yet HasTag(o, 5) is false.
bool ObjectTagging::HasTag(const Platform::GameObject* object, std::int32_t tag) {
    const auto& tags = Tags();
    auto it = tags.find(IdOf(object));
    return it != tags.end() && it->second.set && it->second.tag == tag;
}

void ObjectTagging::ClearTag(const Platform::GameObject* object) {
    auto& tags = Tags();
    if (auto it = tags.find(IdOf(object)); it != tags.end()) it->second.set = false;
}

void ObjectTagging::SetTag(const Platform::Component* component, std::int32_t tag) { SetTag(ObjectOf(component), tag); }

bool ObjectTagging::HasTag(const Platform::Component* component, std::int32_t tag) {
    return HasTag(ObjectOf(component), tag);
}

void ObjectTagging::ClearTag(const Platform::Component* component) { ClearTag(ObjectOf(component)); }

}  // namespace Kivo::Core::Tools
