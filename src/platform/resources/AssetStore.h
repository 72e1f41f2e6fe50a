#pragma once
// The assets of one bundle or resource folder: its index (AssetIndex.h), a way to read the files
// the index names, and the assets loaded so far. Loading an asset twice gives the same object.
//
// Built-in types: "Texture2D" (a PNG file), "Sprite" (its texture, an area of it, pivot, pixels per
// unit and physics shape; sprites of one file share one texture) and "TextAsset" (any file). Every
// other type is read from JSON by its registered reader (AssetTypes.h).
//
// Everything read is untrusted: files are read up to the limits, PNG sides are checked before a
// pixel is decoded, a sprite's rectangle must lie in its texture, and any failure (a missing or
// damaged file, bad JSON, a reader's refusal, a reference to nothing) gives no asset and the
// reason. Not thread-safe: its owner (a bundle, the resource cache) locks around every call.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/resources/AssetBundleLimits.h"
#include "platform/resources/AssetIndex.h"

namespace Platform {

class AssetReader;
class Texture2D;

class AssetStore {
public:
    // The bytes of a file the index names, read no further than maxBytes; none when there is no
    // such file. Throws (IOException) when it cannot be read whole or holds more than maxBytes.
    using FileReader = std::function<std::optional<std::string>(const std::string& file, std::uint64_t maxBytes)>;

    // `owner` names the bundle or folder in error texts ("the asset bundle 'level01_v1'").
    AssetStore(std::string owner, AssetIndex index, FileReader readFile, AssetBundleLimits limits);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const AssetIndex& Index() const { return _index; }

    // The asset of that name and type, or nullptr with the reason in *error (when given).
    std::shared_ptr<Object> Load(std::string_view name, const std::string& type, std::string* error);
    // Every asset of the type, in index order; the reason of the first failure in *error.
    std::vector<std::shared_ptr<Object>> LoadAll(const std::string& type, std::string* error);

    // Marks every asset loaded so far destroyed (their Refs read empty) and lets go of them.
    void DestroyAll();
    // Destroys the loaded assets that nothing but this store holds, as often as that frees more
    // (an asset let go of may have held the last hold on another); returns how many.
    std::size_t ReleaseUnused();
    std::size_t LoadedCount() const { return _loaded.size() + _textures.size(); }

private:
    friend class AssetReader;

    // The asset or nullptr when the index has none; throws on every failure.
    std::shared_ptr<Object> LoadOrThrow(std::string_view name, const std::string& type);
    std::shared_ptr<Object> Read(const AssetIndexEntry& entry);
    std::shared_ptr<Object> ReadJson(const AssetIndexEntry& entry);
    std::shared_ptr<Object> ReadSprite(const AssetIndexEntry& entry);
    std::shared_ptr<Texture2D> TextureOf(const AssetIndexEntry& entry);
    std::string ReadFile(const std::string& file, std::uint64_t maxBytes);
    std::string Describe(std::string_view name, std::string_view type) const;

    std::string _owner;
    AssetIndex _index;
    FileReader _readFile;
    AssetBundleLimits _limits;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> _loaded;  // type, NUL, name
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> _textures;  // by file
    std::set<std::string, std::less<>> _reading;  // keys of the assets being read now
};

}  // namespace Platform
