/*
 * Keeps the process-wide table of JSON readers by type name. Each access goes through TheRegistry
 * and holds its mutex, and Find hands out copies, so readers run outside the lock.
 */
#include "platform/resources/AssetTypes.h"

#include <map>
#include <mutex>

#include "platform/object/Exceptions.h"
#include "platform/resources/AssetIndex.h"

namespace Platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, AssetTypes::AnyReader, std::less<>> readers;
};

Registry& TheRegistry() {
    // Built on first use, so code that registers during static initialization finds it ready.
    static Registry registry;
    return registry;
}

}  // namespace

bool AssetTypes::IsBuiltIn(std::string_view typeName) {
    return typeName == AssetIndex::SpriteType || typeName == AssetIndex::TextureType || typeName == AssetIndex::TextType;
}

void AssetTypes::RegisterAny(std::string typeName, AnyReader reader) {
    // AssetStore handles the built-in types before it asks Find, so a reader for one would never
    // run.
    if (typeName.empty() || IsBuiltIn(typeName))
        throw ArgumentException("'" + typeName + "' is not a type whose reader can be registered.");
    if (!reader) throw ArgumentException("The reader of '" + typeName + "' is empty.");
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.readers.insert_or_assign(std::move(typeName), std::move(reader));
}

void AssetTypes::Unregister(std::string_view typeName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // An unknown name is ignored.
    if (auto found = registry.readers.find(typeName); found != registry.readers.end()) registry.readers.erase(found);
}

AssetTypes::AnyReader AssetTypes::Find(std::string_view typeName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.readers.find(typeName);
    // Copied under the lock; a reader may then load further assets, which calls Find again,
    // without blocking on the mutex.
    return found == registry.readers.end() ? AnyReader() : found->second;
}

}  // namespace Platform
