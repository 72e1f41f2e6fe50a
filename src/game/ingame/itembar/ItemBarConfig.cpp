/*
 * Reads the item bar's settings from JSON, hands out the set in force and works out the scale from
 * the camera's zoom. FromJson starts from an object holding the header's defaults and overwrites
 * each field whose member is present, through small readers that share one lookup. A bad value
 * throws, so a caller gets a fully read object or none. Current and GetScale ask the game for its
 * state on every call and keep nothing between calls except the fallback settings.
 */
#include "game/ingame/itembar/ItemBarConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::InGame::ItemBar {

namespace {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
using Kivo::Systems::TweenSystem::Helpers::TweenAssetJson;

// Rejects infinities and NaN. The name goes into the message, so callers pass the JSON spelling a
// designer would search for.
void RequireFinite(float value, std::string_view name) {
    if (!std::isfinite(value)) throw Platform::FormatException(fmt::format("{0} is not a finite number.", name));
}

// The JSON member of a designer field: "_Name" for the C++ "Name_".
const nlohmann::json* Member(const nlohmann::json& json, std::string_view name) {
    // The first character is dropped and an underscore appended, so "_MaxScale" is looked up as
    // "MaxScale_". A name passed in must therefore start with its underscore.
    const nlohmann::json* member = RecordReader::FindMember(json, std::string(name.substr(1)) + "_");
    // A JSON null counts as absent, which leaves the field at its default in the readers below.
    return member && !member->is_null() ? member : nullptr;
}

// The check runs on the field itself, so it covers a kept default as well as a value just read.
void ReadNumber(const nlohmann::json& json, std::string_view name, float& field) {
    if (const nlohmann::json* member = Member(json, name)) RecordReader::ReadValue(*member, field);
    RequireFinite(field, name);
}

// Duration and delay are checked after the whole block is read, each under its own path, such as
// "_ItemBarScrollTweenSettings._Duration".
void ReadTiming(const nlohmann::json& json, std::string_view name, ItemBarConfig::TweenSettings& field) {
    if (const nlohmann::json* member = Member(json, name)) TweenAssetJson::Read(*member, field);
    RequireFinite(field.Duration(), fmt::format("{0}._Duration", name));
    RequireFinite(field.Delay(), fmt::format("{0}._Delay", name));
}

// For settings types other than plain tween settings. It checks no numbers itself; FromJson does
// that for the arc's delay.
template <typename Settings>
void ReadSettings(const nlohmann::json& json, std::string_view name, Settings& field) {
    if (const nlohmann::json* member = Member(json, name)) TweenAssetJson::Read(*member, field);
}

// Absent or null keeps the field as it is, which for a new asset means no particle.
void ReadTemplate(const nlohmann::json& json, std::string_view name, std::shared_ptr<const Platform::Prefab>& field) {
    const nlohmann::json* member = Member(json, name);
    if (!member) return;
    // A member that is not a string makes get_ref throw the JSON library's type error, not a
    // FormatException.
    const std::string& templateName = member->get_ref<const std::string&>();
    // The name is resolved while reading, so the template has to be registered before the config
    // is loaded.
    field = Platform::PrefabLibrary::Find(templateName);
    if (!field)
        throw Platform::FormatException(fmt::format("{0}: no template named '{1}' is registered.", name, templateName));
}

}  // namespace

const ItemBarConfig& ItemBarConfig::Current() {
    // Built on the first call and kept until the program ends, so a reference to it stays valid. A
    // reference to the game's own settings lasts only as long as that config does.
    static const ItemBarConfig defaults;
    const auto& config = Main::Game::Config();
    return config && config->ItemBar() ? *config->ItemBar() : defaults;
}

float ItemBarConfig::GetScale() const {
    float t = 0;
    const Session::GameSession* session = Session::GameSessionAdmin::ActiveGameSession();
    const InGameCamera::CameraController* camera = session ? session->CameraController() : nullptr;
    const auto& config = Main::Game::Config();
    const auto& cameraConfig = config ? config->CameraControllerConfig() : nullptr;
    // Equal limits would divide by zero, so they leave t at 0, as a lacking camera or config does.
    // The clamp holds a camera beyond its limits at the nearer end.
    if (camera && cameraConfig && cameraConfig->MaxSize() != cameraConfig->MinSize())
        t = std::clamp((camera->OrthographicSize() - cameraConfig->MinSize()) /
                           (cameraConfig->MaxSize() - cameraConfig->MinSize()),
                       0.0f, 1.0f);
    // With sizes from 5 to 15 and the camera at 10, t is 0.5; scales of 1 and 2 then give 1.5.
    return MinScale_ + t * (MaxScale_ - MinScale_);
}

std::shared_ptr<ItemBarConfig> ItemBarConfig::FromJson(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    auto config = std::make_shared<ItemBarConfig>();
    ReadTiming(json, "_CollectScaleUpTweenSettings", config->CollectScaleUpTweenSettings_);
    ReadNumber(json, "_MaxScale", config->MaxScale_);
    ReadNumber(json, "_MinScale", config->MinScale_);
    ReadNumber(json, "_ArcTweenSpeed", config->ArcTweenSpeed_);
    ReadNumber(json, "_ArcTweenMinimumDuration", config->ArcTweenMinimumDuration_);
    ReadSettings(json, "_ItemCollectArcTweenSettings", config->ItemCollectArcTweenSettings_);
    // The delay is a plain member in the arc settings, so ReadTiming, which calls Duration() and
    // Delay(), does not fit them.
    RequireFinite(config->ItemCollectArcTweenSettings_.Delay, "_ItemCollectArcTweenSettings.Delay");
    ReadTiming(json, "_ItemBarScrollTweenSettings", config->ItemBarScrollTweenSettings_);
    ReadSettings(json, "_ItemCardRemovalTweenSettings", config->ItemCardRemovalTweenSettings_);
    ReadSettings(json, "_ItemCardCollectTweenSettings", config->ItemCardCollectTweenSettings_);
    ReadTemplate(json, "_ItemCardCollectParticle", config->ItemCardCollectParticle_);
    ReadNumber(json, "_CollectParticleMinSize", config->CollectParticleMinSize_);
    ReadTiming(json, "_ItemCardRearrangeTweenSettings", config->ItemCardRearrangeTweenSettings_);
    ReadTiming(json, "_ItemCardScaleTweenSettings", config->ItemCardScaleTweenSettings_);
    ReadSettings(json, "_ItemCardSelectedColor", config->ItemCardSelectedColor_);
    ReadNumber(json, "_ItemCardMaxScale", config->ItemCardMaxScale_);
    ReadTiming(json, "_ItemBarToggleTweenSettings", config->ItemBarToggleTweenSettings_);
    ReadNumber(json, "_ItemBarClosedYPosition", config->ItemBarClosedYPosition_);
    return config;
}

}  // namespace ZuvodoRazidav::InGame::ItemBar
