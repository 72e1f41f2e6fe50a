#include "sdk/tools/RecordRegistry.h"
#include "platform/lang/AsciiText.h"

#include <cctype>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Velmo::Ostrel::Tools::RecordRegistry {

namespace {

struct Registry {
    std::shared_mutex mutex;
    std::vector<std::unique_ptr<RecordType>> types;
    std::unordered_map<std::type_index, const RecordType*> byType;
    std::unordered_map<std::string, const RecordType*> byName;
};

// Never destroyed: records may be written by threads still running at exit.
Registry& Instance() {
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

const RecordType& Add(std::unique_ptr<RecordType> type) {
    Registry& registry = Instance();
    std::unique_lock lock(registry.mutex);
    const RecordType& added = *type;
    registry.byType.emplace(std::type_index(added.Type()), &added);
    registry.byName.emplace(Platform::AsciiText::ToLower(added.FullName()), &added);
    registry.types.push_back(std::move(type));
    return added;
}

const RecordType* Find(const std::type_info& type) {
    Registry& registry = Instance();
    std::shared_lock lock(registry.mutex);
    auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : found->second;
}

const RecordType* FindByName(std::string_view fullName) {
    const std::string key = Platform::AsciiText::ToLower(fullName);
    Registry& registry = Instance();
    std::shared_lock lock(registry.mutex);
    auto found = registry.byName.find(key);
    return found == registry.byName.end() ? nullptr : found->second;
}

}  // namespace Velmo::Ostrel::Tools::RecordRegistry
