/*
 * Builds the UI settings from one JSON object. FromJson starts from the struct's defaults and
 * passes each member to a reader for its kind, which overwrites the field or throws. Templates and
 * the picture are resolved during this read, so the prefab library and the resources must be ready
 * beforehand. The first bad member ends the read, and the caller gets no half-filled config.
 */
#include "kivo/systems/uisystem/UIAdminConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/resources/Resources.h"
#include "platform/scene/PrefabLibrary.h"

namespace Kivo::Systems::UISystem {

using nlohmann::json;
using TweenSystem::TweenSettings;
using TweenSystem::Helpers::TweenAssetJson;

namespace {

// The member's value when it is present and not null.
const json* FindMember(const json& object, std::string_view name) {
    // The result points into the object, so it is valid only while that object lives unchanged.
    auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

// Checks the stored float rather than the JSON number: 1e39 is a valid double but lies beyond the
// float range.
void RequireFinite(float value, std::string_view name) {
    if (!std::isfinite(value)) throw Platform::FormatException(fmt::format("{0} is not a finite number.", name));
}

// An endless duration or delay would hold the overlay for ever.
void ReadFinite(const json& object, std::string_view name, float& field) {
    TweenAssetJson::ReadMember(object, name, field);
    RequireFinite(field, name);
}

// Duration and delay are checked separately, so the error names the part at fault, such as
// "LoadingTweenSettings._Delay".
void ReadFinite(const json& object, std::string_view name, TweenSettings& field) {
    TweenAssetJson::ReadMember(object, name, field);
    RequireFinite(field.Duration(), fmt::format("{0}._Duration", name));
    RequireFinite(field.Delay(), fmt::format("{0}._Delay", name));
}

// An empty string counts as a value: "" for UIOverlayLayerName replaces the default "UIOverlay",
// while null keeps it. A member that is not a string throws nlohmann's type error.
void ReadText(const json& object, std::string_view name, std::string& field) {
    if (const json* member = FindMember(object, name)) field = member->get<std::string>();
}

void ReadTemplate(const json& object, std::string_view name, UIAdminConfig::Template& field) {
    const json* member = FindMember(object, name);
    if (!member) return;
    // Only a missing or null member means no template; an empty name is looked up like any other.
    const std::string templateName = member->get<std::string>();
    field = Platform::PrefabLibrary::Find(templateName);
    if (!field)
        throw Platform::FormatException(fmt::format("{0}: no template named '{1}' is registered.", name, templateName));
}

void ReadTexture(const json& object, std::string_view name, std::shared_ptr<Platform::Texture2D>& field) {
    const json* member = FindMember(object, name);
    if (!member) return;
    const std::string resource = member->get<std::string>();
    // The string serves as a byte buffer for the encoded picture. The span below only views it, so
    // it must outlive the decoding.
    std::optional<std::string> bytes = Platform::Resources::LoadText(resource);
    if (!bytes) throw Platform::IOException(fmt::format("{0}: the picture '{1}' was not found.", name, resource));
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!Platform::ImageConversion::LoadImage(*texture, data))
        throw Platform::FormatException(fmt::format("{0}: '{1}' is not a PNG or JPEG picture.", name, resource));
    texture->SetName(resource);
    // Assigned last, so a picture that cannot be loaded or decoded leaves the field as it was.
    field = std::move(texture);
}

}  // namespace

// Rejects anything but an object first, since the readers look members up by name.
std::shared_ptr<UIAdminConfig> UIAdminConfig::FromJson(const json& asset) {
    TweenAssetJson::RequireObject(asset);
    auto config = std::make_shared<UIAdminConfig>();
    ReadTemplate(asset, "LoadingTemplate", config->LoadingTemplate);
    ReadTemplate(asset, "LevelLoadingTemplate", config->LevelLoadingTemplate);
    ReadTexture(asset, "InitialLoadingTexture", config->InitialLoadingTexture);
    ReadFinite(asset, "LoadingDuration", config->LoadingDuration);
    ReadFinite(asset, "LevelLoadingDuration", config->LevelLoadingDuration);
    ReadFinite(asset, "LoadingTweenSettings", config->LoadingTweenSettings);
    ReadFinite(asset, "LevelLoadingTweenSettings", config->LevelLoadingTweenSettings);
    ReadTemplate(asset, "ProgressBarTemplate", config->ProgressBarTemplate);
    ReadFinite(asset, "PopupBackgroundAlpha", config->PopupBackgroundAlpha);
    ReadFinite(asset, "PopupBackgroundTweenSettings", config->PopupBackgroundTweenSettings);
    ReadText(asset, "BackgroundSortingLayerName", config->BackgroundSortingLayerName);
    ReadText(asset, "DefaultSortingLayerName", config->DefaultSortingLayerName);
    ReadText(asset, "UIOverlayLayerName", config->UIOverlayLayerName);
    return config;
}

}  // namespace Kivo::Systems::UISystem
