/*
 * Builds the race's settings from JSON. FromJson lets the record reader fill the plain fields,
 * then walks the stage list itself, because a stage refers to a rival config and a chest template
 * that have to be looked up by name. The two remote-driven getters are separate from loading: each
 * pairs a stored value with the race feature parameter.
 */
#include "game/meta/cityrush/CityRushEventConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Meta::CityRush {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::CityRushFeatureRemoteConfig;

namespace {

constexpr auto CityRushParameter = &GameParameters::Of<&RemoteConfigManager::CityRushFeature>;

// Takes three forms: null gives no config, a string names a settings asset, and other JSON is
// parsed in place. A name that loads nothing gives a null config without an error, so users of
// BotConfig must expect null.
std::shared_ptr<CityRushBotConfig> ReadBotConfig(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        std::shared_ptr<CityRushBotConfig> config = Platform::SettingsAssets::Load<CityRushBotConfig>(name);
        // Set only on this path; a config written inline gets no name here.
        if (config) config->AssetName = name;
        return config;
    }
    return CityRushBotConfig::FromJson(json);
}

std::shared_ptr<const Platform::Prefab> ReadChestTemplate(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    const std::string& name = json.get_ref<const std::string&>();
    std::shared_ptr<const Platform::Prefab> chest = Platform::PrefabLibrary::Find(name);
    // Unlike an unknown rival config, an unknown chest name stops the load, so a misspelt name
    // shows up at once.
    if (!chest) throw Platform::FormatException(fmt::format("ChestTemplate: no template named '{0}' is registered.", name));
    return chest;
}

CityRushStageConfig ReadStage(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    CityRushStageConfig stage;
    RecordReader::ReadMember(json, "DurationHours", stage.DurationHours);
    RecordReader::ReadMember(json, "GoalDistance", stage.GoalDistance);
    RecordReader::ReadMember(json, "BotCount", stage.BotCount);
    RecordReader::ReadMember(json, "ChestRewards", stage.ChestRewards);
    // Without this member the stage keeps its null BotConfig.
    if (const nlohmann::json* bots = RecordReader::FindMember(json, "BotConfig")) stage.BotConfig = ReadBotConfig(*bots);
    if (const nlohmann::json* chest = RecordReader::FindMember(json, "ChestTemplate"))
        stage.ChestTemplate = ReadChestTemplate(*chest);
    return stage;
}

}  // namespace

// Returns a handle built from the stored flag, the parameter and the member to take from it, not a
// plain bool.
CityRushEventConfig::Remote<bool> CityRushEventConfig::IsDisabled() const {
    return {IsDisabled_, CityRushParameter, [](CityRushFeatureRemoteConfig& rc) { return rc.Disabled; }};
}

CityRushEventConfig::Remote<int> CityRushEventConfig::RequiredLevel() const {
    return {RequiredLevel_, CityRushParameter, [](CityRushFeatureRemoteConfig& rc) { return rc.RequiredLevel; }};
}

std::shared_ptr<CityRushEventConfig> CityRushEventConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<CityRushEventConfig> config = RecordReader::ReadShared<CityRushEventConfig>(json);
    // Stages_ is not in the class's readable record list, so it has to be read here. List order
    // becomes the stage index; an absent or null list leaves no stages, and Stage() then returns
    // null.
    if (const nlohmann::json* stages = RecordReader::FindMember(json, "Stages_"); stages && !stages->is_null())
        for (const nlohmann::json& stage : *stages) config->Stages_.push_back(ReadStage(stage));
    return config;
}

}  // namespace ZuvodoRazidav::Meta::CityRush
