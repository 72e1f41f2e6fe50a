#pragma once
// Settings assets: designer-set configuration kept as JSON text resources (see Resources) and
// read into C++ types. A type T reads itself with
//     static std::shared_ptr<T> FromJson(const nlohmann::json& json);
// which throws on data it cannot use (nlohmann's own errors included).
//
// An asset may refer to other assets by name: its FromJson calls Load for them, and they are read
// in the same pass. Within one pass a name reached twice gives the same object (so a shared asset
// stays shared), a name reached again while it is still being read (a cycle) is an error, and any
// failure of an inner asset fails the outer one. Every load reads the files anew: callers that
// share an asset share the object they got.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/object/TypeName.h"

namespace Platform {

class SettingsAssets {
public:
    // The asset, or nullptr after an error line on the console when it is missing, is not JSON or
    // its data is refused. Inside another asset's FromJson, the failure is thrown instead, so the
    // outer load reports it.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(
            LoadAny(TypeId::Of<T>(), name, [](const nlohmann::json& json) -> std::shared_ptr<void> {
                return T::FromJson(json);
            }));
    }

private:
    using Reader = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
    static std::shared_ptr<void> LoadAny(const TypeId& type, std::string_view name, const Reader& read);
};

}  // namespace Platform
