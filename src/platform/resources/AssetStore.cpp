/*
 * Loads assets by name and type and keeps them for later calls. LoadOrThrow does the work: it
 * finds the index entry, returns a kept asset or reads a new one, and Load turns its exceptions
 * into an error text. A JSON reader reaches other assets through AssetReader, which calls
 * LoadOrThrow again, so loads nest and a failure deep down ends the outer load. Textures are kept
 * by file, since several entries may share one, and the rest by type and name. _reading holds the
 * keys of the nested reads in progress.
 */
#include "platform/resources/AssetStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <span>

#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/AssetReader.h"
#include "platform/resources/AssetTypes.h"
#include "platform/resources/TextAsset.h"

namespace Platform {

namespace {

std::string Key(std::string_view name, std::string_view type) {
    std::string key(type);
    key += '\0';
    key += name;
    return key;
}

// Only a view: the string must outlive the span, so a temporary must not be passed.
std::span<const std::uint8_t> BytesOf(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Removes the key from the set of assets being read on every way out of a read.
class Reading {
public:
    Reading(std::set<std::string, std::less<>>& reading, std::string key) : _reading(reading), _key(std::move(key)) {
        // The key must not be in the set yet, or the inner of two guards would remove the outer
        // one's mark. LoadOrThrow checks this first.
        _reading.insert(_key);
    }
    ~Reading() { _reading.erase(_key); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    std::set<std::string, std::less<>>& _reading;
    std::string _key;
};

// Destroys what the map holds that nothing else holds; returns how many.
template <typename Map>
std::size_t DestroyUnheld(Map& map) {
    std::size_t released = 0;
    for (auto it = map.begin(); it != map.end();) {
        // A count of 1 means the map is the sole holder. The owner's lock matters here, as no load
        // may hand out the asset between this test and the erase.
        if (it->second.use_count() == 1) {
            it->second->MarkDestroyed();
            it = map.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace

AssetStore::AssetStore(std::string owner, AssetIndex index, FileReader readFile, AssetBundleLimits limits)
    : _owner(std::move(owner)), _index(std::move(index)), _readFile(std::move(readFile)), _limits(limits) {}

// Lets go of the assets without marking them destroyed; that takes DestroyAll.
AssetStore::~AssetStore() = default;

std::string AssetStore::Describe(std::string_view name, std::string_view type) const {
    return fmt::format("the {0} '{1}' of {2}", type, name, _owner);
}

std::shared_ptr<Object> AssetStore::Load(std::string_view name, const std::string& type, std::string* error) {
    try {
        std::shared_ptr<Object> asset = LoadOrThrow(name, type);
        // A null without an exception means the index has no such entry; other failures arrive as
        // exceptions. On success *error is left untouched.
        if (!asset && error) *error = fmt::format("There is no {0} named '{1}' in {2}.", type, name, _owner);
        return asset;
    } catch (const std::exception& failure) {
        if (error) *error = fmt::format("Cannot load {0}: {1}", Describe(name, type), failure.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<Object>> AssetStore::LoadAll(const std::string& type, std::string* error) {
    std::vector<std::shared_ptr<Object>> assets;
    std::string firstError;
    for (const AssetIndexEntry* entry : _index.OfType(type)) {
        std::string reason;
        // One failing asset does not stop the rest. Load gives a text for each failure, so an
        // empty firstError means none has failed yet, and *error ends up empty when all loaded.
        if (std::shared_ptr<Object> asset = Load(entry->name, type, &reason))
            assets.push_back(std::move(asset));
        else if (firstError.empty())
            firstError = std::move(reason);
    }
    if (error) *error = std::move(firstError);
    return assets;
}

std::shared_ptr<Object> AssetStore::LoadOrThrow(std::string_view name, const std::string& type) {
    const AssetIndexEntry* entry = _index.Find(name, type);
    if (!entry) return nullptr;
    // Textures skip _loaded and _reading: TextureOf has its own map, and a picture names no other
    // asset, so it cannot lead back to itself.
    if (type == AssetIndex::TextureType) return TextureOf(*entry);
    std::string key = Key(name, type);
    if (auto loaded = _loaded.find(key); loaded != _loaded.end()) return loaded->second;
    // If A names B and B names A, the keys of both are in the set when A is asked for again, and
    // the load stops here. Without this the two would call each other without end.
    if (_reading.contains(key)) throw FormatException(fmt::format("{0} refers back to itself.", Describe(name, type)));
    std::shared_ptr<Object> asset;
    {
        Reading reading(_reading, key);
        asset = Read(*entry);
    }
    asset->SetName(entry->name);
    // Stored only once fully read, so a failed read leaves nothing here and the next call tries
    // again.
    _loaded.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<Object> AssetStore::Read(const AssetIndexEntry& entry) {
    if (entry.type == AssetIndex::SpriteType) return ReadSprite(entry);
    if (entry.type == AssetIndex::TextType)
        return std::make_shared<TextAsset>(entry.name, ReadFile(entry.file, _limits.maxDataBytes));
    return ReadJson(entry);
}

std::shared_ptr<Object> AssetStore::ReadJson(const AssetIndexEntry& entry) {
    // A copy of the registered function, so replacing or unregistering it meanwhile does not
    // affect this read.
    AssetTypes::AnyReader reader = AssetTypes::Find(entry.type);
    if (!reader) throw FormatException(fmt::format("no reader of the type '{0}' is registered", entry.type));
    nlohmann::json json = nlohmann::json::parse(ReadFile(entry.file, _limits.maxDataBytes), nullptr, false);
    if (json.is_discarded()) throw FormatException(fmt::format("its file '{0}' is not JSON", entry.file));
    // Holds references to this store and to the entry's name and lives only for this call, so a
    // reader must not keep it.
    AssetReader assets(*this, entry.name);
    std::shared_ptr<Object> asset = reader(json, assets);
    // LoadOrThrow calls SetName on the result without a null check.
    if (!asset) throw FormatException("its reader made nothing of it");
    return asset;
}

std::shared_ptr<Object> AssetStore::ReadSprite(const AssetIndexEntry& entry) {
    // Present for every indexed sprite, which AssetIndex::Add makes sure of.
    const AssetIndexEntry::SpriteData& data = *entry.sprite;
    std::shared_ptr<Texture2D> texture = TextureOf(entry);
    const Rect& rect = data.rect;
    // The index has checked that the corner is not negative, but only here is the picture's size
    // known. In a texture 64 wide, x 48 with width 32 reaches 80 and is refused, while x 0 with
    // width 64 just fits.
    if (rect.x + rect.width > static_cast<float>(texture->Width()) ||
        rect.y + rect.height > static_cast<float>(texture->Height()))
        throw FormatException(fmt::format("its rect ({0}, {1}, {2}, {3}) reaches past its {4} x {5} texture", rect.x,
                                          rect.y, rect.width, rect.height, texture->Width(), texture->Height()));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.name;
    // The sprite's hold keeps the texture's count above 1, so ReleaseUnused spares the texture
    // while the sprite lives.
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = data.pivot;
    sprite->pixelsPerUnit = data.pixelsPerUnit;
    sprite->physicsShape = data.physicsShape;
    return sprite;
}

std::shared_ptr<Texture2D> AssetStore::TextureOf(const AssetIndexEntry& entry) {
    if (auto known = _textures.find(entry.file); known != _textures.end()) return known->second;
    const std::string bytes = ReadFile(entry.file, _limits.maxEntryBytes);
    std::uint32_t width = 0, height = 0;
    if (!PngCodec::ReadSize(BytesOf(bytes), width, height))
        throw FormatException(fmt::format("its file '{0}' is not a PNG picture", entry.file));
    constexpr auto maxSide = static_cast<std::uint32_t>(Texture2D::MaxSize);
    // Multiplied in 64 bits, as 65536 x 65536 would wrap to 0 in 32.
    if (width == 0 || height == 0 || width > maxSide || height > maxSide ||
        std::uint64_t{width} * height > _limits.maxTexturePixels)
        throw FormatException(fmt::format("its picture '{0}' of {1} x {2} pixels is larger than a texture may be",
                                          entry.file, width, height));
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!ImageConversion::LoadImage(*texture, BytesOf(bytes)))
        throw FormatException(fmt::format("its picture '{0}' is damaged", entry.file));
    texture->SetName(entry.name);
    // Reached only after the picture has decoded, so a damaged one is not kept.
    _textures.emplace(entry.file, texture);
    return texture;
}

std::string AssetStore::ReadFile(const std::string& file, std::uint64_t maxBytes) {
    std::optional<std::string> bytes = _readFile(file, maxBytes);
    if (!bytes) throw IOException(fmt::format("its file '{0}' is missing", file));
    return std::move(*bytes);
}

void AssetStore::DestroyAll() {
    // Marks everything before letting go, so holders elsewhere find their objects destroyed even
    // though their pointers keep the memory alive. A later Load reads the files afresh.
    for (auto& [key, asset] : _loaded) asset->MarkDestroyed();
    for (auto& [file, texture] : _textures) texture->MarkDestroyed();
    _loaded.clear();
    _textures.clear();
}

std::size_t AssetStore::ReleaseUnused() {
    std::size_t released = 0;
    // Repeats because the map runs in key order. Say a "Wave" asset holds a sprite: pass one meets
    // the sprite first, still held, and frees only the "Wave"; pass two frees the sprite and its
    // texture; pass three finds nothing and 3 is returned.
    while (true) {
        // Assets before textures: a sprite let go of lets go of its texture in the same pass.
        std::size_t now = DestroyUnheld(_loaded);
        now += DestroyUnheld(_textures);
        if (now == 0) return released;
        released += now;
    }
}

std::shared_ptr<Object> AssetReader::ReferenceAny(const nlohmann::json& name, const std::string& type) {
    if (name.is_null()) return nullptr;
    if (!name.is_string())
        throw FormatException(fmt::format("'{0}' names a {1} with a JSON {2}, not a text", _name, type, name.type_name()));
    return ReferenceAny(std::string_view(name.get_ref<const std::string&>()), type);
}

std::shared_ptr<Object> AssetReader::ReferenceAny(std::string_view name, const std::string& type) {
    if (name.empty()) return nullptr;
    std::shared_ptr<Object> asset = _store.LoadOrThrow(name, type);
    // A name that finds nothing is an error, so a reader can take nullptr to mean that no asset
    // was named.
    if (!asset) throw FormatException(fmt::format("'{0}' names the {1} '{2}', which {3} does not hold", _name, type, name, _store._owner));
    return asset;
}

void AssetReader::ThrowNotOfType(const Object& object, const std::string& type) {
    // typeid on the reference gives the object's actual class. This is reached when the reader
    // registered for a type name made an object of another class.
    throw FormatException(fmt::format("the asset '{0}' is a {1}, not a {2}", object.Name(), RuntimeTypeName(typeid(object)), type));
}

}  // namespace Platform
