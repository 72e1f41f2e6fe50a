/*
 * Builds a ToastConfig from a JSON object by overwriting the defaults member by member, so a
 * partial asset is enough. The plain numbers, and the duration and delay of the tween settings,
 * are tested right after they are read. The first failure throws, and the partly filled config
 * never reaches the caller.
 */
#include "kivo/systems/devfloatingtoast/ToastConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::DevFloatingToast {

namespace {

using TweenSystem::Helpers::TweenAssetJson;

// JSON has no literal for infinity, yet 1e39 is valid JSON and lies beyond the float range of
// about 3.4e38.
void RequireFinite(float value, std::string_view name) {
    if (!std::isfinite(value)) throw Platform::FormatException(fmt::format("{0} is not a finite number.", name));
}

void ReadNumber(const nlohmann::json& asset, std::string_view name, float& field) {
    TweenAssetJson::ReadMember(asset, name, field);
    RequireFinite(field, name);
}

void ReadSettings(const nlohmann::json& asset, std::string_view name, TweenSystem::TweenSettings& field) {
    TweenAssetJson::ReadMember(asset, name, field);
    // Duration and delay are both reported under the name of the whole settings member.
    RequireFinite(field.Duration(), name);
    RequireFinite(field.Delay(), name);
}

}  // namespace

Platform::Color ToastConfig::GetColor(Core::Logging::ToastType type) const {
    return type == Core::Logging::ToastType::Error ? ErrorColor_ : InfoColor_;
}

std::shared_ptr<ToastConfig> ToastConfig::FromJson(const nlohmann::json& asset) {
    TweenAssetJson::RequireObject(asset);
    // Starts with the defaults. The checks here are for finiteness, not range: a negative
    // _MinInterval passes, and the toast queue then does not wait between messages.
    auto config = std::make_shared<ToastConfig>();
    ReadNumber(asset, "_FontSize", config->FontSize_);
    ReadNumber(asset, "_LineSpacing", config->LineSpacing_);
    ReadNumber(asset, "_InitialDelay", config->InitialDelay_);
    ReadNumber(asset, "_MinInterval", config->MinInterval_);
    ReadNumber(asset, "_DisplayDuration", config->DisplayDuration_);
    ReadSettings(asset, "_FadeInSettings", config->FadeInSettings_);
    ReadSettings(asset, "_FadeOutSettings", config->FadeOutSettings_);
    ReadSettings(asset, "_ScaleInSettings", config->ScaleInSettings_);
    ReadNumber(asset, "_BottomMargin", config->BottomMargin_);
    ReadNumber(asset, "_MoveUpDistance", config->MoveUpDistance_);
    TweenAssetJson::ReadMember(asset, "_InfoColor", config->InfoColor_);
    TweenAssetJson::ReadMember(asset, "_ErrorColor", config->ErrorColor_);
    return config;
}

}  // namespace Kivo::Systems::DevFloatingToast
