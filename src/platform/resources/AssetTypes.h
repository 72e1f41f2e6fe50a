#pragma once
// The readers of assets kept as JSON in bundles and resource folders, by the name of their type
// (TypeNameOf<T>: "LevelData" for ZuvodoRazidav::InGame::Data::LevelData), which is what an
// asset's "type" says in the index (AssetIndex.h). The code that owns a type registers its reader
// before anything loads one:
//
//   Platform::AssetTypes::Register<LevelData>([](const nlohmann::json& json, Platform::AssetReader& assets) {
//       auto level = std::make_shared<LevelData>();
//       level->_BackgroundSprite = assets.Reference<Platform::Sprite>(json.at("BackgroundSprite"));
//       ...
//       return level;
//   });
//
// A reader gets the asset's JSON and an AssetReader for the other assets it names, which come from
// the same bundle or folder. It throws on data it cannot use (nlohmann's own errors included):
// the load then gives no asset and the error's text. Readers run on whatever thread loads (the
// thread pool for asynchronous loads), one at a time per bundle: they build plain data and touch
// nothing else. Thread-safe.

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Platform {

class AssetReader;

class AssetTypes {
public:
    using AnyReader = std::function<std::shared_ptr<Object>(const nlohmann::json&, AssetReader&)>;
    template <typename T>
    using JsonReader = std::function<std::shared_ptr<T>(const nlohmann::json&, AssetReader&)>;

    // Replaces an earlier reader of the same type name. Throws ArgumentException for the types the
    // engine reads itself (Sprite, Texture2D, TextAsset).
    template <std::derived_from<Object> T>
    static void Register(JsonReader<T> reader) {
        RegisterAny(TypeNameOf<T>(), [reader = std::move(reader)](const nlohmann::json& json, AssetReader& assets)
                                         -> std::shared_ptr<Object> { return reader(json, assets); });
    }
    static void RegisterAny(std::string typeName, AnyReader reader);
    static void Unregister(std::string_view typeName);

    // The reader of that type, or an empty function.
    static AnyReader Find(std::string_view typeName);
    // Sprite, Texture2D and TextAsset.
    static bool IsBuiltIn(std::string_view typeName);
};

}  // namespace Platform
