/*
 * Turns manifest JSON into plain entry objects and back, and finds entries by level id. FromJson
 * passes members through small Read helpers that leave a field alone when its member is absent and
 * throw when its type is wrong, so a caller gets a whole manifest or an exception, not a half-read
 * one. ToJson spells out the same member names by hand, so a member added to one side must be
 * added to the other.
 */
#include "game/assetbundles/manifest/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

using Json = nlohmann::json;

namespace {

// The member's value when it is there and not null.
const Json* Member(const Json& object, const char* name) {
    // Absent and null are folded into one null pointer, giving the readers a single test for
    // keeping the default. Otherwise the pointer leads into the parsed document and is good only
    // while that lives.
    auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void Read(const Json& object, const char* name, std::string& field) {
    if (const Json* value = Member(object, name)) field = value->get<std::string>();
}

// A whole number within int's range; a fraction or a number past the range is refused, not cut.
void Read(const Json& object, const char* name, int& field) {
    const Json* value = Member(object, name);
    if (!value) return;
    // True for signed and unsigned values alike. 3.0 is refused too, since the parser stores it as
    // a floating-point number, as it does a whole number too large for 64 bits.
    if (!value->is_number_integer()) throw Json::type_error::create(302, std::string(name) + " must be a whole number", value);
    // The parser stores non-negative numbers as unsigned and negative ones as signed, so each is
    // compared in its own type before narrowing. 3000000000 is above 2147483647 and throws below,
    // where get<int>() alone would convert it silently to another number.
    const bool fits = value->is_number_unsigned() ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                                  : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                        value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw Json::out_of_range::create(406, std::string(name) + " is out of range", value);
    field = value->get<int>();
}

// An empty text becomes a present, empty value, distinct from an absent one, and ToJson keeps that
// difference.
void ReadText(const Json& object, const char* name, std::optional<std::string>& field) {
    if (const Json* value = Member(object, name)) field = value->get<std::string>();
}

PatchEntry ReadPatch(const Json& json) {
    PatchEntry patch;
    Read(json, "from_version", patch.from_version);
    ReadText(json, "android_checksum", patch.android_checksum);
    ReadText(json, "ios_checksum", patch.ios_checksum);
    return patch;
}

BundleEntry ReadEntry(const Json& json) {
    BundleEntry entry;
    // Tested explicitly because a lookup in a value that is no object finds nothing: an entry such
    // as 5 would otherwise pass as one with all defaults.
    if (!json.is_object()) throw Json::type_error::create(302, "a bundle entry must be an object", &json);
    Read(json, "name", entry.name);
    Read(json, "version", entry.version);
    Read(json, "min_version", entry.min_version);
    ReadText(json, "android_checksum", entry.android_checksum);
    ReadText(json, "ios_checksum", entry.ios_checksum);
    if (const Json* patch = Member(json, "patch")) entry.patch = ReadPatch(*patch);
    return entry;
}

// Only an absent text is left out; an empty one is written.
void WriteText(Json& json, const char* name, const std::optional<std::string>& value) {
    if (value) json[name] = *value;
}

}  // namespace

BundleManifest BundleManifest::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw Json::type_error::create(302, "a manifest must be an object", &json);
    BundleManifest manifest;
    ReadText(json, "version", manifest.version);
    Read(json, "build_index", manifest.build_index);
    ReadText(json, "level_order", manifest.level_order);
    if (const Json* list = Member(json, "bundles")) {
        if (!list->is_array()) throw Json::type_error::create(302, "\"bundles\" must be an array", list);
        // Created before the loop so that an empty array gives a present, empty list, which ToJson
        // writes back as []. One bad entry throws and so rejects the whole manifest.
        manifest.bundles.emplace();
        for (const Json& entry : *list) manifest.bundles->push_back(ReadEntry(entry));
    }
    return manifest;
}

std::string BundleManifest::ToJson(bool prettyPrint) const {
    Json json = Json::object();
    if (version) json["version"] = *version;
    json["build_index"] = build_index;
    if (bundles) {
        Json list = Json::array();
        for (const BundleEntry& entry : *bundles) {
            // These three are written even at their defaults, while absent checksums and an absent
            // patch are left out.
            Json item{{"name", entry.name}, {"version", entry.version}, {"min_version", entry.min_version}};
            WriteText(item, "android_checksum", entry.android_checksum);
            WriteText(item, "ios_checksum", entry.ios_checksum);
            if (entry.patch) {
                Json patch{{"from_version", entry.patch->from_version}};
                WriteText(patch, "android_checksum", entry.patch->android_checksum);
                WriteText(patch, "ios_checksum", entry.patch->ios_checksum);
                item["patch"] = std::move(patch);
            }
            list.push_back(std::move(item));
        }
        json["bundles"] = std::move(list);
    }
    if (level_order) json["level_order"] = *level_order;
    // The dump throws if a text is not valid UTF-8.
    return prettyPrint ? json.dump(2) : json.dump();
}

// The pointer leads into this manifest's own list, so changing the list or destroying the manifest
// invalidates it.
const BundleEntry* BundleManifest::GetBundleInfo(std::string_view levelId) const {
    if (!bundles) return nullptr;
    for (const BundleEntry& entry : *bundles)
        if (Platform::AsciiText::EqualsIgnoringCase(entry.name, levelId)) return &entry;
    return nullptr;
}

// An unknown level gives false as well. Both ends count: with min_version 3 and version 5, 3 and 5
// pass while 2 and 6 do not.
bool BundleManifest::IsVersionCompatible(std::string_view levelId, int v) const {
    const BundleEntry* entry = GetBundleInfo(levelId);
    return entry && entry->IsCompatible(v);
}

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
