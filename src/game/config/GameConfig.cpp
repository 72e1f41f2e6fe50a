/*
 * Builds the root settings from JSON and supplies the values that depend on the platform, a
 * fallback or a remote parameter. FromJson lets the record reader fill the listed fields first,
 * then fills the rest itself: templates by registered name, the collect behaviours, two tutorials,
 * the layer mask, the material and the tween. Templates have to be registered before it runs,
 * since an unknown name ends the load with an exception.
 */
#include "game/config/GameConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string_view>

#include "game/coinsystem/CoinCustomCollectBehaviour.h"
#include "game/ingame/data/CustomCollectKeys.h"
#include "game/meta/mushroom/MushroomCollectBehaviour.h"
#include "game/onboarding/CompassTutorial.h"
#include "game/onboarding/HintTutorial.h"
#include "game/remoteconfig/GameParameters.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Config {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::LevelSettingsRemoteConfig;
namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

const std::shared_ptr<HapticConfig>& GameConfig::Haptic() const {
    // A platform that is neither iPhone nor Android gets the Android set here, while
    // ButtonFeedbackConfig::GetHaptic gives its non-Android preset there.
    return Platform::Application::Platform() == Platform::RuntimePlatform::IPhonePlayer ? IosHaptic_ : AndroidHaptic_;
}

float GameConfig::ItemHitDragThresholdCm() const {
    // The fallback reads a default-built ItemCollectConfig, so the default number is kept in that
    // class and not repeated here.
    return ItemCollectConfig_ ? ItemCollectConfig_->ItemHitDragThresholdCm() : Config::ItemCollectConfig().ItemHitDragThresholdCm();
}

float GameConfig::GetItemHitRadiusInWorldUnits() const {
    return ItemCollectConfig_ ? ItemCollectConfig_->GetItemHitRadiusInWorldUnits() : 0.0f;
}

float GameConfig::GetItemHitRadiusExtendedInWorldUnits() const {
    return ItemCollectConfig_ ? ItemCollectConfig_->GetItemHitRadiusExtendedInWorldUnits() : 0.0f;
}

// Gives a pairing instead of a number: the asset's field, the level settings parameter and the
// field to read from it. The caller resolves it; the two getters below work the same way.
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
    // Members are looked up by their C++ field name, whose trailing underscore stands for the
    // leading one in the file: MainCanvasTemplate_ finds "_MainCanvasTemplate".
    const nlohmann::json* value = RecordReader::FindMember(json, member);
    if (!value || value->is_null()) return;
    // The JSON library throws a type error here when the value isn't a string. The reference
    // points into the document, so nothing is copied.
    const std::string& name = value->get_ref<const std::string&>();
    field = Platform::PrefabLibrary::Find(name);
    // A wrong name stops the load here instead of showing up later as a null template. The substr
    // drops the trailing underscore, so MainCanvasTemplate_ is reported as _MainCanvasTemplate.
    if (!field)
        throw Platform::FormatException(
            fmt::format("_{0}: no template named '{1}' is registered.", member.substr(0, member.size() - 1), name));
}

// A tutorial slot that holds the base type (tests put their own tutorials there), read as T.
template <typename T>
void ReadTutorial(const nlohmann::json& json, std::string_view member, std::shared_ptr<Onboarding::InGameTutorial>& field) {
    const nlohmann::json* value = RecordReader::FindMember(json, member);
    if (!value) return;
    // The reader needs the concrete type to know what to build, so it fills a pointer to T, which
    // then converts to the slot's base type. Once the member is present the slot is overwritten,
    // even if the pointer is still null after reading.
    std::shared_ptr<T> tutorial;
    RecordReader::ReadValue(*value, tutorial);
    field = std::move(tutorial);
}

// A behaviour asset (its name or written in place) read as the type Behaviour.
template <typename Behaviour>
std::shared_ptr<InGame::Data::ItemCustomCollectBehaviour> ReadBehaviour(const nlohmann::json& json) {
    // Read as the concrete type; the return converts it to the base pointer that the store holds.
    std::shared_ptr<Behaviour> behaviour;
    RecordReader::ReadValue(json, behaviour);
    return behaviour;
}

// The behaviour asset of a custom collect key: each key has its own behaviour type.
std::shared_ptr<InGame::Data::ItemCustomCollectBehaviour> ReadCollectBehaviour(const std::string& key,
                                                                              const nlohmann::json& json) {
    using Reader = std::shared_ptr<InGame::Data::ItemCustomCollectBehaviour> (*)(const nlohmann::json&);
    struct KeyReader {
        std::string_view Key;
        Reader Read;
    };
    // A new collect key needs a row here with its behaviour type, or a config that uses it fails
    // to load. The instances of ReadBehaviour share one signature, which lets the table hold plain
    // function pointers.
    static constexpr KeyReader readers[] = {
        {InGame::Data::CustomCollectKeys::Coin, &ReadBehaviour<CoinSystem::CoinCustomCollectBehaviour>},
        {InGame::Data::CustomCollectKeys::Mushroom, &ReadBehaviour<Meta::Mushroom::MushroomCollectBehaviour>},
    };
    // The match is exact, including upper and lower case.
    for (const KeyReader& reader : readers)
        if (reader.Key == key) return reader.Read(json);
    throw Platform::FormatException(fmt::format("_CustomCollectBehaviourStore: no behaviour type for the key '{0}'.", key));
}

// {"_Entries": [{"Key", "Behaviour" (an asset name or an inline behaviour)}]}.
std::shared_ptr<InGame::Data::CustomCollectBehaviourStore> ReadCustomCollectStore(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    auto store = std::make_shared<InGame::Data::CustomCollectBehaviourStore>();
    const nlohmann::json* entries = RecordReader::FindMember(json, "Entries_");
    // A missing or null list gives an empty store, not a null one, so the caller can tell it from
    // a config without a store.
    if (!entries || entries->is_null()) return store;
    if (!entries->is_array()) throw Platform::FormatException("_CustomCollectBehaviourStore: _Entries is no list.");
    for (const nlohmann::json& entry : *entries) {
        RecordReader::RequireObject(entry);
        std::string key;
        RecordReader::ReadMember(entry, "Key", key);
        const nlohmann::json* behaviour = RecordReader::FindMember(entry, "Behaviour");
        if (!behaviour || behaviour->is_null())
            throw Platform::FormatException(fmt::format("_CustomCollectBehaviourStore: the key '{0}' has no behaviour.", key));
        // Entries keep the file's order and aren't merged: two with the same key both end up in
        // the store.
        store->Entries_.push_back({key, ReadCollectBehaviour(key, *behaviour)});
    }
    return store;
}

// The store as a settings asset of its own (loaded by name like the other settings).
struct CustomCollectStoreAsset {
    std::shared_ptr<InGame::Data::CustomCollectBehaviourStore> Store;
    static std::shared_ptr<CustomCollectStoreAsset> FromJson(const nlohmann::json& json) {
        // ReadCustomCollectStore returns a store or throws, so Store isn't null in an asset made
        // here.
        return std::make_shared<CustomCollectStoreAsset>(CustomCollectStoreAsset{ReadCustomCollectStore(json)});
    }
};

void ReadCustomCollectStoreMember(const nlohmann::json& json,
                                  std::shared_ptr<InGame::Data::CustomCollectBehaviourStore>& field) {
    const nlohmann::json* value = RecordReader::FindMember(json, "CustomCollectBehaviourStore_");
    if (!value || value->is_null()) return;
    // Whatever isn't a string is taken as a store written in place, and ReadCustomCollectStore
    // requires it to be an object.
    if (!value->is_string()) {
        field = ReadCustomCollectStore(*value);
        return;
    }
    const std::shared_ptr<CustomCollectStoreAsset> asset =
        Platform::SettingsAssets::Load<CustomCollectStoreAsset>(value->get_ref<const std::string&>());
    // When the load gives nothing, the field keeps its earlier value and the config still loads.
    if (asset) field = asset->Store;
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& json) {
    // Has to come first, because it creates the object that the steps below fill in.
    std::shared_ptr<GameConfig> config = RecordReader::ReadShared<GameConfig>(json);
    ReadTemplate(json, "MainCanvasTemplate_", config->MainCanvasTemplate_);
    ReadTemplate(json, "SpriteItemTemplate_", config->SpriteItemTemplate_);
    ReadTemplate(json, "CollectParticle_", config->CollectParticle_);
    ReadTemplate(json, "FailTapParticle_", config->FailTapParticle_);
    ReadTemplate(json, "OnboardingBackgroundTemplate_", config->OnboardingBackgroundTemplate_);
    ReadCustomCollectStoreMember(json, config->CustomCollectBehaviourStore_);
    ReadTutorial<Onboarding::HintTutorial>(json, "HintTutorial_", config->HintTutorial_);
    ReadTutorial<Onboarding::CompassTutorial>(json, "CompassTutorial_", config->CompassTutorial_);
    // Read as an int and wrapped, so a value of 5 sets bits 0 and 2. Without the member the mask
    // keeps its default.
    if (const nlohmann::json* mask = RecordReader::FindMember(json, "ItemLayerMask_"); mask && !mask->is_null()) {
        int bits = 0;
        RecordReader::ReadValue(*mask, bits);
        config->ItemLayerMask_ = Platform::LayerMask(bits);
    }
    if (const nlohmann::json* material = RecordReader::FindMember(json, "HighQualitySpriteMaterial_");
        material && !material->is_null())
        config->HighQualitySpriteMaterial_ = Platform::Material(material->get<std::string>());
    // Reads into the settings the field already holds, so MultiPropertyTweenSettings::Default()
    // stands when the file gives no tween.
    if (const nlohmann::json* tween = RecordReader::FindMember(json, "SkillButtonIdleAnimationTween_"); tween && !tween->is_null())
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(*tween, config->SkillButtonIdleAnimationTween_);
    return config;
}

}  // namespace ZuvodoRazidav::Config
