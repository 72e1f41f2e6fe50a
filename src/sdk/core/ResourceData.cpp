#include "sdk/core/ResourceData.h"

#include <nlohmann/json.hpp>

#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"

namespace Velmo::Ostrel::Core {

namespace {
std::shared_ptr<const ResourceData>& Loaded() {
    static std::shared_ptr<const ResourceData> loaded;
    return loaded;
}
}  // namespace

std::shared_ptr<ResourceData> ResourceData::FromJson(const nlohmann::json& json) {
    auto data = std::make_shared<ResourceData>();
    data->BuildStore = static_cast<Store>(json.value("BuildStore", static_cast<int>(Store::Unknown)));
    return data;
}

const ResourceData& ResourceData::Instance() {
    std::shared_ptr<const ResourceData>& loaded = Loaded();
    if (!loaded) loaded = Platform::SettingsAssets::Load<ResourceData>("ResourceData.json");
    if (!loaded) throw Platform::NullReferenceException("The SDK's settings asset ResourceData is missing.");
    return *loaded;
}

Store ResourceData::GetStore() { return Instance().BuildStore; }

}  // namespace Velmo::Ostrel::Core
