/*
 * Fills the manager's fields once, in its constructor, by turning each key's text into a parameter
 * object, and answers the developer panel's inputs. Those inputs are static: they look the manager
 * up through Main::Game::RemoteConfigManager() at every call and have a fallback when there is
 * none. Both setters check the text before touching anything, so refused input leaves the level
 * settings as they were. A value that a CachedRemoteValue has already resolved doesn't follow a
 * later developer change.
 */
#include "game/remoteconfig/RemoteConfigManager.h"

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "sdk/gamedata/RC.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::RemoteConfig {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Velmo::Ostrel::GameData::RC;

namespace {
// The optional text is handed on as it is, so T::Deserialize decides what a key without text
// gives.
template <typename T>
std::shared_ptr<T> Read(const RC& key) {
    return RemoteConfigUtilities::CreateRemoteConfig<T>(key.GetStringValue());
}

void ShowMessage(std::string_view message) { DevPanelAdmin::ShowMessage(message, false); }

// Null both without a manager and without level settings, so callers need one check. The manager's
// shared pointer keeps the object alive and SetDev_ItemReduction swaps it, so use the result at
// once and don't store it.
Parameters::LevelSettingsRemoteConfig* LevelSettingsOfGame() {
    RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
    return manager ? manager->LevelSettings.get() : nullptr;
}
}  // namespace

// In the key table's order.
RemoteConfigManager::RemoteConfigManager()
    : RateUs(Read<Parameters::RateUsRemoteConfig>(RC::KIVO_rate_us)),
      LevelOrder(Read<Parameters::LevelOrderRemoteConfig>(RC::KIVO_level_order)),
      LevelSettings(Read<Parameters::LevelSettingsRemoteConfig>(RC::KIVO_level_settings)),
      Endpoints(Read<Parameters::EndpointsRemoteConfig>(RC::KIVO_endpoints)),
      CoinFeature(Read<Parameters::CoinFeatureRemoteConfig>(RC::KIVO_coin_feature)),
      RemoveAds(Read<Parameters::RemoveAdsRemoteConfig>(RC::KIVO_remove_ads)),
      AssetBundle(Read<Parameters::AssetBundleRemoteConfig>(RC::KIVO_asset_bundle)),
      EliteRoundsFeature(Read<Parameters::EliteRoundsFeatureRemoteConfig>(RC::KIVO_elite_rounds_feature)),
      CompassFeature(Read<Parameters::CompassFeatureRemoteConfig>(RC::KIVO_compass_feature)),
      HintFeature(Read<Parameters::HintFeatureRemoteConfig>(RC::KIVO_hint_feature)),
      DailyTaskFeature(Read<Parameters::DailyTaskEventFeatureRemoteConfig>(RC::KIVO_daily_task_feature)),
      MushroomEventFeature(Read<Parameters::MushroomEventFeatureRemoteConfig>(RC::KIVO_mushroom_feature)),
      WelcomeBackEventFeature(Read<Parameters::WelcomeBackEventFeatureRemoteConfig>(RC::KIVO_welcome_back_feature)),
      Sound(Read<Parameters::SoundRemoteConfig>(RC::KIVO_sound)),
      CityRushFeature(Read<Parameters::CityRushFeatureRemoteConfig>(RC::KIVO_city_rush_feature)),
      Shop(Read<Parameters::ShopRemoteConfig>(RC::KIVO_shop)),
      JourneyEventFeature(Read<Parameters::JourneyEventFeatureRemoteConfig>(RC::KIVO_journey_feature)) {}

std::string RemoteConfigManager::ExtractAllRcEntries() {
    std::string lines;
    for (const RC::Field& field : RC::Fields()) {
        // Each entry holds at least its ": ", so the text is empty only before the first one and
        // no break leads or trails.
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{0}: {1}", field.Name, field.Handle->GetStringValue().value_or(std::string()));
    }
    return lines;
}

std::string RemoteConfigManager::Dev_ItemReduction() {
    const Parameters::LevelSettingsRemoteConfig* settings = LevelSettingsOfGame();
    // "0" stands for absent level settings as well as for a reduction of 0.
    return settings ? std::to_string(settings->ItemReduction) : "0";
}

void RemoteConfigManager::SetDev_ItemReduction(std::string_view input) {
    int value = 0;
    // Blanks around the number pass, so " 12 " is read as 12, while "12a" or an empty input ends
    // here.
    if (!RemoteConfigUtilities::TryParseInt(input, value)) {
        ShowMessage(fmt::format("Invalid input: {0}", input));
        return;
    }
    // Both bounds are allowed: 0 and 20 pass, -1 and 21 don't.
    if (value < 0 || value > 20) {
        ShowMessage("Value must be between 0 and 20");
        return;
    }
    RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
    if (!manager) return;
    // A new object takes every other member back to its default, EliteRoundsItemReduction
    // included. To set both by hand, enter the item reduction first and the elite rounds flag
    // second.
    auto settings = std::make_shared<Parameters::LevelSettingsRemoteConfig>();
    settings->ItemReduction = value;
    manager->LevelSettings = std::move(settings);
    ShowMessage(fmt::format("Item Reduction set to: {0}", value));
}

std::string RemoteConfigManager::Dev_EliteRoundsItemReduction() {
    const Parameters::LevelSettingsRemoteConfig* settings = LevelSettingsOfGame();
    // The condition groups as (!settings || flag), so absent level settings read "True" and only
    // an existing object with the flag off reads "False".
    return !settings || settings->EliteRoundsItemReduction ? "True" : "False";
}

void RemoteConfigManager::SetDev_EliteRoundsItemReduction(std::string_view input) {
    using Platform::AsciiText::EqualsIgnoringCase;
    const std::string_view word = RemoteConfigUtilities::Trim(input);
    const bool isTrue = EqualsIgnoringCase(word, "true");
    // isTrue alone can't tell "false" from a wrong word, hence the second comparison. " TRUE "
    // sets the flag, "False" clears it, and "1" or an empty input is refused.
    if (!isTrue && !EqualsIgnoringCase(word, "false")) {
        ShowMessage(fmt::format("Invalid input: {0} (use True/False)", input));
        return;
    }
    RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
    if (!manager) return;
    // The existing object is changed in place, so its ItemReduction survives. Making one where
    // there was none also turns level settings values read through GameParameters from the
    // embedded value to this object's.
    if (!manager->LevelSettings) manager->LevelSettings = std::make_shared<Parameters::LevelSettingsRemoteConfig>();
    manager->LevelSettings->EliteRoundsItemReduction = isTrue;
    ShowMessage(fmt::format("Elite Rounds Item Reduction set to: {0}", isTrue ? "True" : "False"));
}

}  // namespace ZuvodoRazidav::RemoteConfig
