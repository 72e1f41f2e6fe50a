/*
 * Builds the camera settings in two passes: the record reader fills the four plain numbers, then
 * each tween is read over the default that its field already holds. The four numbers and each
 * tween's duration and delay must be finite, or the load ends with an exception and returns no
 * config.
 */
#include "game/ingame/ingamecamera/CameraControllerConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::InGameCamera {

namespace {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
using Kivo::Systems::TweenSystem::Helpers::TweenAssetJson;

// A NaN or endless size would reach the camera through every clamp.
void RequireFinite(float value, std::string_view name) {
    if (!std::isfinite(value)) throw Platform::FormatException(fmt::format("{0} is not a finite number.", name));
}

void ReadTween(const nlohmann::json& json, std::string_view name, CameraControllerConfig::TweenSettings& field) {
    // The key is the member's own spelling: the leading underscore is dropped and one is added at
    // the end, so "_InitialZoomTweenSettings" is looked up as "InitialZoomTweenSettings_". The
    // name as passed in is used only in error texts. A missing or null member leaves the default
    // tween in place.
    const nlohmann::json* member = RecordReader::FindMember(json, std::string(name.substr(1)) + "_");
    if (!member || member->is_null()) return;
    TweenAssetJson::Read(*member, field);
    RequireFinite(field.Duration(), fmt::format("{0}._Duration", name));
    RequireFinite(field.Delay(), fmt::format("{0}._Delay", name));
}

}  // namespace

std::shared_ptr<CameraControllerConfig> CameraControllerConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<CameraControllerConfig> config = RecordReader::ReadShared<CameraControllerConfig>(json);
    RequireFinite(config->MaxSize_, "_MaxSize");
    RequireFinite(config->MinSize_, "_MinSize");
    RequireFinite(config->InitialSize_, "_InitialSize");
    RequireFinite(config->DragStartDistanceThreshold_, "_DragStartDistanceThreshold");
    ReadTween(json, "_InitialZoomTweenSettings", config->InitialZoomTweenSettings_);
    ReadTween(json, "_MarginRecalculationTweenSettings", config->MarginRecalculationTweenSettings_);
    return config;
}

}  // namespace ZuvodoRazidav::InGame::InGameCamera
