#pragma once
// The SDK's resource settings asset "ResourceData" (Resources/ResourceData.json), loaded on first
// use and kept. Built so far: the build's store; the SDK's templates, switches and texts come with
// the configuration assets. A missing or unreadable asset makes Instance throw
// NullReferenceException (the SDK cannot run without it).

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "sdk/core/Store.h"

namespace Velmo::Ostrel::Core {

class ResourceData {
public:
    Store BuildStore = Store::Unknown;

    static const ResourceData& Instance();
    // BuildStore; when it is Unknown, the install source the device reports, which is Unknown
    // until the device facts are built.
    static Store GetStore();

    static std::shared_ptr<ResourceData> FromJson(const nlohmann::json& json);
};

}  // namespace Velmo::Ostrel::Core
