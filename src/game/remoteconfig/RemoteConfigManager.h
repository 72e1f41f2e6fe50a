#pragma once
// The game's remote parameters, read once when the manager is made (Game::Initialize): the
// 17 game keys in the key table's order, each through its handle's GetStringValue and
// RemoteConfigUtilities::CreateRemoteConfig. A parameter whose text is blank, unreadable or
// invalid stays nullptr. Only the developer inputs change the fields afterwards. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "game/remoteconfig/parameters/AssetBundleRemoteConfig.h"
#include "game/remoteconfig/parameters/CityRushFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/CoinFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/CompassFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/DailyTaskEventFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/EliteRoundsFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/EndpointsRemoteConfig.h"
#include "game/remoteconfig/parameters/HintFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/JourneyEventFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/LevelOrderRemoteConfig.h"
#include "game/remoteconfig/parameters/LevelSettingsRemoteConfig.h"
#include "game/remoteconfig/parameters/MushroomEventFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/RateUsRemoteConfig.h"
#include "game/remoteconfig/parameters/RemoveAdsRemoteConfig.h"
#include "game/remoteconfig/parameters/ShopRemoteConfig.h"
#include "game/remoteconfig/parameters/SoundRemoteConfig.h"
#include "game/remoteconfig/parameters/WelcomeBackEventFeatureRemoteConfig.h"

namespace ZuvodoRazidav::RemoteConfig {

class RemoteConfigManager {
public:
    RemoteConfigManager();

    std::shared_ptr<Parameters::RateUsRemoteConfig> RateUs;
    std::shared_ptr<Parameters::LevelOrderRemoteConfig> LevelOrder;
    std::shared_ptr<Parameters::LevelSettingsRemoteConfig> LevelSettings;
    std::shared_ptr<Parameters::EndpointsRemoteConfig> Endpoints;
    std::shared_ptr<Parameters::CoinFeatureRemoteConfig> CoinFeature;
    std::shared_ptr<Parameters::RemoveAdsRemoteConfig> RemoveAds;
    std::shared_ptr<Parameters::AssetBundleRemoteConfig> AssetBundle;
    std::shared_ptr<Parameters::EliteRoundsFeatureRemoteConfig> EliteRoundsFeature;
    std::shared_ptr<Parameters::CompassFeatureRemoteConfig> CompassFeature;
    std::shared_ptr<Parameters::HintFeatureRemoteConfig> HintFeature;
    std::shared_ptr<Parameters::DailyTaskEventFeatureRemoteConfig> DailyTaskFeature;
    std::shared_ptr<Parameters::MushroomEventFeatureRemoteConfig> MushroomEventFeature;
    std::shared_ptr<Parameters::WelcomeBackEventFeatureRemoteConfig> WelcomeBackEventFeature;
    std::shared_ptr<Parameters::SoundRemoteConfig> Sound;
    std::shared_ptr<Parameters::CityRushFeatureRemoteConfig> CityRushFeature;
    std::shared_ptr<Parameters::ShopRemoteConfig> Shop;
    std::shared_ptr<Parameters::JourneyEventFeatureRemoteConfig> JourneyEventFeature;

    // One line per key of the key table RC, in its order: "<field name>: <the key's current
    // text>" (empty when the key has none), joined by line breaks.
    static std::string ExtractAllRcEntries();

    // Developer inputs on Game::RemoteConfigManager (panel headers "Item Reduction", order
    // -8000, and "Elite Rounds Item Reduction", -7999); each written value's answer goes to the
    // developer panel's messages.
    static std::string Dev_ItemReduction();
    // A whole number 0..20 replaces the level settings by a default object with that reduction.
    static void SetDev_ItemReduction(std::string_view input);
    static std::string Dev_EliteRoundsItemReduction();
    // "true" or "false" in any case sets the member on the level settings (made when absent).
    static void SetDev_EliteRoundsItemReduction(std::string_view input);
};

}  // namespace ZuvodoRazidav::RemoteConfig
