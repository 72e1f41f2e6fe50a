#pragma once
// What a JSON asset's reader (AssetTypes.h) uses to reach the other assets its JSON names: they
// are looked up by name and type among the assets of the same bundle or resource folder and loaded
// with it. An asset named twice is one object; an asset that names itself, directly or through
// others, is refused.

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Platform {

class AssetStore;

class AssetReader {
public:
    AssetReader(const AssetReader&) = delete;
    AssetReader& operator=(const AssetReader&) = delete;

    // The asset of type T that the JSON value names: nullptr for a JSON null, else the value must be
    // the text of an asset's name. Throws FormatException for any other value, a name that no asset
    // of type T has, or an asset that fails to load.
    template <std::derived_from<Object> T>
    std::shared_ptr<T> Reference(const nlohmann::json& name) {
        return As<T>(ReferenceAny(name, TypeNameOf<T>()));
    }
    // The same by name; an empty name gives nullptr.
    template <std::derived_from<Object> T>
    std::shared_ptr<T> Reference(std::string_view name) {
        return As<T>(ReferenceAny(name, TypeNameOf<T>()));
    }

    // The name of the asset being read.
    const std::string& AssetName() const { return _name; }

private:
    friend class AssetStore;
    AssetReader(AssetStore& store, const std::string& name) : _store(store), _name(name) {}

    std::shared_ptr<Object> ReferenceAny(const nlohmann::json& name, const std::string& type);
    std::shared_ptr<Object> ReferenceAny(std::string_view name, const std::string& type);

    template <typename T>
    static std::shared_ptr<T> As(std::shared_ptr<Object> object) {
        if (!object) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) ThrowNotOfType(*object, TypeNameOf<T>());
        return typed;
    }
    [[noreturn]] static void ThrowNotOfType(const Object& object, const std::string& type);

    AssetStore& _store;
    const std::string& _name;
};

}  // namespace Platform
