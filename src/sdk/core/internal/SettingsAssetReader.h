#pragma once
// Reads the members of the SDK's settings assets (JSON objects, one member per field, named as the
// field). A member that is missing or null keeps the field's default. Enumerations are numbers.
// Templates are names of
// Platform::PrefabLibrary entries and textures resource names of PNG or JPEG pictures, both
// resolved when the asset is read: a name that resolves to nothing fails the load, as does a
// member of the wrong kind (the JSON package's errors). An optional template that another layer
// supplies (the game's own admin tab) is the exception: a program built without that layer reads
// it as none, with a warning.

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/lang/IntegerParse.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Ostrel::Core::Internal {

class SettingsAssetReader {
public:
    using Template = std::shared_ptr<const Platform::Prefab>;
    using Texture = std::shared_ptr<Platform::Texture2D>;

    // Throws FormatException when the asset is not a JSON object.
    explicit SettingsAssetReader(const nlohmann::json& asset);

    // The member when it is present and not null.
    const nlohmann::json* Find(std::string_view name) const;

    // Texts, numbers, booleans and lists of them.
    template <typename T>
    void Read(std::string_view name, T& field) const {
        if (const nlohmann::json* member = Find(name)) member->get_to(field);
    }
    void Read(std::string_view name, Template& field) const;
    void Read(std::string_view name, std::vector<Template>& field) const;
    // A template that may be missing from this program: its name answering no template reads as
    // none and logs a warning naming it.
    void ReadOptional(std::string_view name, Template& field) const;
    void Read(std::string_view name, Texture& field) const;
    void Read(std::string_view name, std::vector<Texture>& field) const;
    // An object from names to texture resource names.
    void Read(std::string_view name, std::map<std::string, Texture>& field) const;
    // An object from the keys' numbers to the names of other settings assets, read in the same
    // pass (see SettingsAssets.h).
    template <typename Key, typename Asset>
        requires std::is_enum_v<Key>
    void Read(std::string_view name, std::map<Key, std::shared_ptr<const Asset>>& field) const {
        const nlohmann::json* member = Find(name);
        if (!member) return;
        std::map<Key, std::shared_ptr<const Asset>> assets;
        for (const auto& [key, assetName] : member->get_ref<const nlohmann::json::object_t&>()) {
            std::shared_ptr<const Asset> asset = Platform::SettingsAssets::Load<Asset>(assetName.template get<std::string>());
            if (!asset) throw Platform::FormatException(fmt::format("{0}: '{1}' could not be read.", name, key));
            assets.insert_or_assign(static_cast<Key>(Platform::IntegerParse::ParseInt32(key)), std::move(asset));
        }
        field = std::move(assets);
    }

    static Template ResolveTemplate(std::string_view field, const nlohmann::json& name);
    static Texture ResolveTexture(std::string_view field, const nlohmann::json& name);

private:
    const nlohmann::json& _asset;
};

}  // namespace Velmo::Ostrel::Core::Internal
