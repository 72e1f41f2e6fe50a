#include "game/config/GameConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Config {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::LevelSettingsRemoteConfig;
namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

const std::shared_ptr<HapticConfig>& GameConfig::Haptic() const {
    return Platform::Application::Platform() == Platform::RuntimePlatform::IPhonePlayer ? IosHaptic_ : AndroidHaptic_;
}

float GameConfig::ItemHitDragThresholdCm() const {
    return ItemCollectConfig_ ? ItemCollectConfig_->ItemHitDragThresholdCm() : Config::ItemCollectConfig().ItemHitDragThresholdCm();
}

float GameConfig::GetItemHitRadiusInWorldUnits() const {
    return ItemCollectConfig_ ? ItemCollectConfig_->GetItemHitRadiusInWorldUnits() : 0.0f;
}

float GameConfig::GetItemHitRadiusExtendedInWorldUnits() const {
    return ItemCollectConfig_ ? ItemCollectConfig_->GetItemHitRadiusExtendedInWorldUnits() : 0.0f;
}

GameConfig::LevelSettingsValue<int> GameConfig::LevelItemReductionCount() const {
    return {LevelItemReduction_, &GameParameters::Of<&RemoteConfigManager::LevelSettings>,
            [](LevelSettingsRemoteConfig& rc) { return rc.ItemReduction; }};
}

GameConfig::LevelSettingsValue<bool> GameConfig::IsEliteRoundsItemReductionEnabled() const {
    return {EliteRoundsItemReduction_, &GameParameters::Of<&RemoteConfigManager::LevelSettings>,
            [](LevelSettingsRemoteConfig& rc) { return rc.EliteRoundsItemReduction; }};
}

GameConfig::LevelSettingsValue<bool> GameConfig::IsEliteRoundsFlipLevelEnabled() const {
    return {EliteRoundsFlipLevel_, &GameParameters::Of<&RemoteConfigManager::LevelSettings>,
            [](LevelSettingsRemoteConfig& rc) { return rc.EliteRoundsFlipLevel; }};
}

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<GameConfig> config = RecordReader::ReadShared<GameConfig>(json);
    if (const nlohmann::json* canvas = RecordReader::FindMember(json, "MainCanvasTemplate_"); canvas && !canvas->is_null()) {
        const std::string& name = canvas->get_ref<const std::string&>();
        config->MainCanvasTemplate_ = Platform::PrefabLibrary::Find(name);
        if (!config->MainCanvasTemplate_)
            throw Platform::FormatException(fmt::format("_MainCanvasTemplate: no template named '{0}' is registered.", name));
    }
    if (const nlohmann::json* tween = RecordReader::FindMember(json, "SkillButtonIdleAnimationTween_"); tween && !tween->is_null())
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(*tween, config->SkillButtonIdleAnimationTween_);
    return config;
}

}  // namespace ZuvodoRazidav::Config
