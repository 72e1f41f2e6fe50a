/*
 * Keeps one process-wide map of templates behind a mutex that each operation takes. Handing out
 * shared pointers means a template that is replaced or cleared lives on for callers still holding
 * it.
 */
#include "platform/scene/PrefabLibrary.h"

#include <map>
#include <mutex>

#include "platform/object/Exceptions.h"

namespace Platform {
namespace {

struct Library {
    std::mutex mutex;
    // std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs;
};

Library& TheLibrary() {
    // Built on first use, so registration from another file's static initialiser works.
    static Library library;
    return library;
}

}  // namespace

std::shared_ptr<const Prefab> PrefabLibrary::Register(std::string name, Prefab::Builder builder, Prefab::Root root) {
    if (name.empty()) throw ArgumentException("A template needs a name.");
    if (!builder) throw ArgumentException("The template '" + name + "' has no builder.");
    // The name is copied here because it is moved into the key below.
    auto prefab = std::make_shared<const Prefab>(name, std::move(builder), root);
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    library.prefabs[std::move(name)] = prefab;
    return prefab;
}

std::shared_ptr<const Prefab> PrefabLibrary::Find(std::string_view name) {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    auto it = library.prefabs.find(name);
    return it == library.prefabs.end() ? nullptr : it->second;
}

void PrefabLibrary::Clear() {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    library.prefabs.clear();
}

}  // namespace Platform
