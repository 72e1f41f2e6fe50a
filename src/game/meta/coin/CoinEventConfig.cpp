/*
 * Reads the coin event's settings and offers its milestones with their remote replacement.
 * FromJson first lets the record reader fill the fields registered in KIVO_READABLE_RECORD, then
 * adds by hand the three that need a lookup or a parser of their own: the item, the particle and
 * the tween.
 */
#include "game/meta/coin/CoinEventConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/remoteconfig/GameParameters.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Meta::Coin {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::CoinFeatureRemoteConfig;

CoinEventConfig::Milestones CoinEventConfig::MilestoneItemCounts() const {
    // The span views this config's own vector, so the result must not be used after the config is
    // gone or its list has changed.
    return {std::span<const int>(MilestoneItemCounts_), &GameParameters::Of<&RemoteConfigManager::CoinFeature>,
            [](CoinFeatureRemoteConfig& rc) { return rc.ResolvedItemIndices(); }};
}

std::shared_ptr<CoinEventConfig> CoinEventConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<CoinEventConfig> config = RecordReader::ReadShared<CoinEventConfig>(json);
    // A missing or null member leaves ItemData_ empty; the same test below leaves the particle
    // empty and the tween at its default settings.
    if (const nlohmann::json* item = RecordReader::FindMember(json, "ItemData_"); item && !item->is_null()) {
        RecordReader::RequireObject(*item);
        std::string name = "BonusCoin";
        RecordReader::ReadMember(*item, "Name", name);
        InGame::Data::AssetLookup lookup;
        lookup.Sprite = [](std::string_view spriteName) -> std::shared_ptr<const Platform::Sprite> {
            return RecordReader::LoadSprite(spriteName);
        };
        config->ItemData_ = InGame::Data::ItemData::FromJson(std::move(name), *item, lookup);
    }
    if (const nlohmann::json* particle = RecordReader::FindMember(json, "IdleDestroyParticle_");
        particle && !particle->is_null()) {
        const std::string& templateName = particle->get_ref<const std::string&>();
        config->IdleDestroyParticle_ = Platform::PrefabLibrary::Find(templateName);
        // An unknown name stops the load, so an empty particle in a loaded config means that the
        // JSON named none.
        if (!config->IdleDestroyParticle_)
            throw Platform::FormatException(
                fmt::format("_IdleDestroyParticle: no template named '{0}' is registered.", templateName));
    }
    if (const nlohmann::json* tween = RecordReader::FindMember(json, "CoinSpawnTween_"); tween && !tween->is_null())
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(*tween, config->CoinSpawnTween_);
    return config;
}

}  // namespace ZuvodoRazidav::Meta::Coin
