#include "game/config/GameConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string_view>

#include "game/onboarding/CompassTutorial.h"
#include "game/onboarding/HintTutorial.h"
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

namespace {

// A template named by the member, registered under that name; null leaves the field unset.
void ReadTemplate(const nlohmann::json& json, std::string_view member, std::shared_ptr<const Platform::Prefab>& field) {
    const nlohmann::json* value = RecordReader::FindMember(json, member);
    if (!value || value->is_null()) return;
    const std::string& name = value->get_ref<const std::string&>();
    field = Platform::PrefabLibrary::Find(name);
    if (!field)
        throw Platform::FormatException(
            fmt::format("_{0}: no template named '{1}' is registered.", member.substr(0, member.size() - 1), name));
}

// A tutorial slot that holds the base type (tests put their own tutorials there), read as T.
template <typename T>
void ReadTutorial(const nlohmann::json& json, std::string_view member, std::shared_ptr<Onboarding::InGameTutorial>& field) {
    const nlohmann::json* value = RecordReader::FindMember(json, member);
    if (!value) return;
    std::shared_ptr<T> tutorial;
    RecordReader::ReadValue(*value, tutorial);
    field = std::move(tutorial);
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<GameConfig> config = RecordReader::ReadShared<GameConfig>(json);
    ReadTemplate(json, "MainCanvasTemplate_", config->MainCanvasTemplate_);
    ReadTemplate(json, "SpriteItemTemplate_", config->SpriteItemTemplate_);
    ReadTemplate(json, "CollectParticle_", config->CollectParticle_);
    ReadTemplate(json, "FailTapParticle_", config->FailTapParticle_);
    ReadTemplate(json, "OnboardingBackgroundTemplate_", config->OnboardingBackgroundTemplate_);
    ReadTutorial<Onboarding::HintTutorial>(json, "HintTutorial_", config->HintTutorial_);
    ReadTutorial<Onboarding::CompassTutorial>(json, "CompassTutorial_", config->CompassTutorial_);
    if (const nlohmann::json* mask = RecordReader::FindMember(json, "ItemLayerMask_"); mask && !mask->is_null()) {
        int bits = 0;
        RecordReader::ReadValue(*mask, bits);
        config->ItemLayerMask_ = Platform::LayerMask(bits);
    }
    if (const nlohmann::json* material = RecordReader::FindMember(json, "HighQualitySpriteMaterial_");
        material && !material->is_null())
        config->HighQualitySpriteMaterial_ = Platform::Material(material->get<std::string>());
    if (const nlohmann::json* tween = RecordReader::FindMember(json, "SkillButtonIdleAnimationTween_"); tween && !tween->is_null())
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(*tween, config->SkillButtonIdleAnimationTween_);
    return config;
}

}  // namespace ZuvodoRazidav::Config
