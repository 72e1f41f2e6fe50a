/*
 * Keeps registered modules and class descriptors in one shared registry and works out which
 * injectable fields and admin members a class and its bases contribute. The member queries all go
 * through WalkTakingPart, which looks up a descriptor and checks its module with
 * IsTamberReferencingAssembly before visiting it. That check caches its answer per module, so
 * modules have to be registered before the first question about them. The models returned point at
 * descriptors held in the registry and do not own them.
 */
#include "framework/core/servicelocator/TypeInfoExtensions.h"

#include <map>
#include <unordered_map>

#include "platform/object/TypeRegistry.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {

struct Registry {
    std::map<std::string, std::vector<std::string>, std::less<>> moduleReferences;
    // Holds false as well as true, also for modules nobody registered. The transparent comparator
    // lets find take a string_view without building a string.
    std::map<std::string, bool, std::less<>> assemblyTamberReferenceCache;
    // Entries keep their address when the map grows or rehashes, which the declaringType pointers
    // handed out in models rely on; they end with the entry, as when the map is cleared.
    std::unordered_map<TypeId, TypeDescriptor> descriptors;
    std::string tamberAssembly;
};

Registry& State() {
    static Registry registry;
    // The core module is entered as taking part when the registry is first used.
    if (registry.tamberAssembly.empty()) {
        registry.tamberAssembly = TypeInfoExtensions::ModuleFullName(TypeInfoExtensions::CORE_MODULE);
        // The lookup compares references, not the module's own name, so without this entry the
        // core module would count only if it listed itself.
        registry.assemblyTamberReferenceCache.insert_or_assign(std::string(TypeInfoExtensions::CORE_MODULE), true);
    }
    return registry;
}

bool TakesPart(const TypeDescriptor* descriptor) {
    return descriptor && TypeInfoExtensions::IsTamberReferencingAssembly(descriptor->Module());
}

// Calls visit with each taking-part descriptor of the class and its bases, the class's first;
// false when the class itself does not take part.
template <typename Visit>
bool WalkTakingPart(const TypeId& type, Visit visit) {
    const TypeDescriptor* descriptor = TypeInfoExtensions::FindDescriptor(type);
    if (!TakesPart(descriptor)) return false;
    do {
        visit(*descriptor);
        // A gap ends the walk: if A derives from B and B from C, and B has no descriptor, C is not
        // visited even when its module references the core module.
        descriptor = descriptor->BaseType().IsEmpty() ? nullptr : TypeInfoExtensions::FindDescriptor(descriptor->BaseType());
    } while (TakesPart(descriptor));
    return true;
}

template <typename Info>
std::optional<std::vector<AdminMemberModel<Info>>> AdminSlots(
    const TypeId& type, const std::vector<std::shared_ptr<const Info>>& (TypeDescriptor::*slots)() const) {
    std::vector<AdminMemberModel<Info>> found;
    bool takesPart = WalkTakingPart(type, [&](const TypeDescriptor& descriptor) {
        for (const std::shared_ptr<const Info>& slot : (descriptor.*slots)())
            found.push_back(AdminMemberModel<Info>{slot, &descriptor});
    });
    // A class that takes part but declares nothing gives an empty list, so callers can tell it
    // from one that does not take part.
    if (!takesPart) return std::nullopt;
    return found;
}

}  // namespace

std::string TypeInfoExtensions::ModuleFullName(std::string_view module) {
    return std::string(module) + ", " + std::string(Platform::TypeRegistry::ModuleVersion);
}

void TypeInfoExtensions::RegisterModule(std::string_view module, const std::vector<std::string>& referencedModules) {
    std::vector<std::string> fullNames;
    for (const std::string& referenced : referencedModules) fullNames.push_back(ModuleFullName(referenced));
    State().moduleReferences.insert_or_assign(std::string(module), std::move(fullNames));
}

void TypeInfoExtensions::RegisterType(TypeDescriptor descriptor) {
    // The key is copied out first, so it does not depend on the descriptor that is moved into the
    // map next.
    TypeId type = descriptor.Type();
    State().descriptors.insert_or_assign(type, std::move(descriptor));
}

const TypeDescriptor* TypeInfoExtensions::FindDescriptor(const TypeId& type) {
    auto& descriptors = State().descriptors;
    auto found = descriptors.find(type);
    return found == descriptors.end() ? nullptr : &found->second;
}

bool TypeInfoExtensions::IsTamberReferencingAssembly(std::string_view module) {
    Registry& state = State();
    if (auto cached = state.assemblyTamberReferenceCache.find(module); cached != state.assemblyTamberReferenceCache.end())
        return cached->second;
    bool references = false;
    if (auto found = state.moduleReferences.find(module); found != state.moduleReferences.end()) {
        // Direct references only: a module that references a second module, which in turn
        // references the core one, does not count through it.
        for (const std::string& referenced : found->second) {
            if (referenced == state.tamberAssembly) {
                references = true;
                break;
            }
        }
    }
    state.assemblyTamberReferenceCache.insert_or_assign(std::string(module), references);
    return references;
}

std::optional<std::vector<ResolutionModel>> TypeInfoExtensions::GetResolutionModels(const TypeId& type) {
    std::vector<ResolutionModel> models;
    bool takesPart = WalkTakingPart(type, [&](const TypeDescriptor& descriptor) {
        for (const auto& [field, attribute] : descriptor.Fields())
            models.push_back(ResolutionModel{&field, attribute.id, attribute.throwIfNotFound, &descriptor});
    });
    if (!takesPart) return std::nullopt;
    return models;
}

std::optional<std::vector<AdminMemberModel<Admin::AdminValueInfo>>> TypeInfoExtensions::GetAdminValueMembers(const TypeId& type) {
    return AdminSlots(type, &TypeDescriptor::AdminValues);
}

std::optional<std::vector<AdminMemberModel<Admin::AdminMethodInfo>>> TypeInfoExtensions::GetAdminMethods(const TypeId& type) {
    return AdminSlots(type, &TypeDescriptor::AdminMethods);
}

void TypeInfoExtensions::ResetForTests() {
    Registry& state = State();
    state.moduleReferences.clear();
    state.assemblyTamberReferenceCache.clear();
    state.descriptors.clear();
    // The empty name is what makes State enter the core module again; left set, the cleared cache
    // would stay without its entry.
    state.tamberAssembly.clear();
}

}  // namespace Velmo::Tamber::ServiceLocator
