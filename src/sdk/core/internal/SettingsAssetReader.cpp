/*
 * Turns members of a JSON settings asset into templates, textures and collections of them. The
 * Read overloads go through Find, which treats a missing member and a null one alike, and pass
 * names to ResolveTemplate or ResolveTexture, which throw when a name gives nothing. Collections
 * are built in a local and moved into the field at the end, so a bad entry leaves the field as it
 * was.
 */
#include "sdk/core/internal/SettingsAssetReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/resources/Resources.h"
#include "platform/scene/PrefabLibrary.h"

namespace Velmo::Ostrel::Core::Internal {

using nlohmann::json;

// Only a reference to the JSON is kept, so the asset must outlive the reader.
SettingsAssetReader::SettingsAssetReader(const json& asset) : _asset(asset) {
    if (!asset.is_object()) throw Platform::FormatException("A settings asset is a JSON object.");
}

const json* SettingsAssetReader::Find(std::string_view name) const {
    auto member = _asset.find(name);
    return member == _asset.end() || member->is_null() ? nullptr : &*member;
}

SettingsAssetReader::Template SettingsAssetReader::ResolveTemplate(std::string_view field, const json& name) {
    const std::string templateName = name.get<std::string>();
    Template found = Platform::PrefabLibrary::Find(templateName);
    if (!found)
        throw Platform::FormatException(fmt::format("{0}: no template named '{1}' is registered.", field, templateName));
    return found;
}

SettingsAssetReader::Texture SettingsAssetReader::ResolveTexture(std::string_view field, const json& name) {
    const std::string resource = name.get<std::string>();
    std::optional<std::string> bytes = Platform::Resources::LoadText(resource);
    if (!bytes) throw Platform::IOException(fmt::format("{0}: the picture '{1}' was not found.", field, resource));
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    // A view into bytes, not a copy: bytes has to stay alive until LoadImage has returned.
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!Platform::ImageConversion::LoadImage(*texture, data))
        throw Platform::FormatException(fmt::format("{0}: '{1}' is not a PNG or JPEG picture.", field, resource));
    texture->SetName(resource);
    return texture;
}

void SettingsAssetReader::Read(std::string_view name, Template& field) const {
    if (const json* member = Find(name)) field = ResolveTemplate(name, *member);
}

void SettingsAssetReader::ReadOptional(std::string_view name, Template& field) const {
    const json* member = Find(name);
    if (!member) return;
    const std::string templateName = member->get<std::string>();
    // Assigned before the check, so an unknown name clears a default the field held, while a
    // missing or null member keeps it.
    field = Platform::PrefabLibrary::Find(templateName);
    if (!field)
        Platform::Debug::LogWarning(fmt::format("{0}: no template named '{1}' is registered; read as none.", name, templateName));
}

void SettingsAssetReader::Read(std::string_view name, std::vector<Template>& field) const {
    const json* member = Find(name);
    if (!member) return;
    std::vector<Template> templates;
    // A null entry stays as an empty template so that later positions don't shift: ["A", null,
    // "B"] gives three elements with the middle one empty. A member that is not an array throws
    // here.
    for (const json& entry : member->get_ref<const json::array_t&>())
        templates.push_back(entry.is_null() ? nullptr : ResolveTemplate(name, entry));
    field = std::move(templates);
}

void SettingsAssetReader::Read(std::string_view name, Texture& field) const {
    if (const json* member = Find(name)) field = ResolveTexture(name, *member);
}

void SettingsAssetReader::Read(std::string_view name, std::vector<Texture>& field) const {
    const json* member = Find(name);
    if (!member) return;
    std::vector<Texture> textures;
    for (const json& entry : member->get_ref<const json::array_t&>())
        textures.push_back(entry.is_null() ? nullptr : ResolveTexture(name, entry));
    field = std::move(textures);
}

void SettingsAssetReader::Read(std::string_view name, std::map<std::string, Texture>& field) const {
    const json* member = Find(name);
    if (!member) return;
    std::map<std::string, Texture> textures;
    // A null value keeps its key with an empty texture, so a key being present doesn't mean there
    // is a picture behind it.
    for (const auto& [key, resource] : member->get_ref<const json::object_t&>())
        textures.insert_or_assign(key, resource.is_null() ? nullptr : ResolveTexture(name, resource));
    field = std::move(textures);
}

}  // namespace Velmo::Ostrel::Core::Internal
