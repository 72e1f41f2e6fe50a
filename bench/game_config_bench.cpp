// The economy's 21 remote-driven getters resolved with every parameter present and with every
// parameter absent, beside reading the same 21 values from a plain struct; and the game's remote
// parameters read from 17 realistic texts beside nlohmann::json::parse of the same texts.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "game/config/EconomyConfig.h"
#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace {

using ZuvodoRazidav::Config::EconomyConfig;
using ZuvodoRazidav::Main::Game;

// Times the economy getters against plain field reads, and the building of a parameter manager
// against bare JSON parsing. Before any case runs, main builds two managers: one while no
// parameters are stored, and one after these texts have been written to the player preferences and
// loaded by the SDK. Each economy case installs its manager in Game, which is shared by the whole
// process, and then sums all the getters. The order of the steps in main is what makes one manager
// empty and the other full.
const std::array<std::pair<std::string_view, std::string_view>, 17> Texts{{
    {"KIVO_rate_us", R"({"LevelIndices": "2,5,10,20,30"})"},
    {"KIVO_level_order", R"({"LevelIdOrder": "level_001,level_002,level_003,level_004,level_005,level_006"})"},
    {"KIVO_level_settings", R"({"ItemReduction": 2, "EliteRoundsItemReduction": true, "ReturnToMenuAfterLevel": true, "ReturnToMenuRequiredLevel": 3})"},
    {"KIVO_endpoints", R"({"Cdn": [{"Name": "main", "BaseUrl": "https://cdn-a.example.com", "Priority": 1, "SupportedCountries": ["de", "tr"]}, {"Name": "backup", "BaseUrl": "https://cdn-b.example.com", "Priority": 2}]})"},
    {"KIVO_coin_feature", R"({"Disabled": false, "CollectableCoinDisabled": false, "InitialCoins": 500, "LevelSuccessCoinAmount": 20, "SkillCoinDisplay": "AffordableOnly", "CollectableCoinItemIndices": "15,45,90"})"},
    {"KIVO_remove_ads", R"({"AfterInterstitialOfferEnabled": true, "OfferLevelIndices": [5, 10, 15], "ShowOfferOnFirstAdCooldown": 2})"},
    {"KIVO_asset_bundle", R"({"PatchingDisabled": false, "PreloadLevelCount": 3})"},
    {"KIVO_elite_rounds_feature", R"({"IsExitLeaderboardPrematurely": true})"},
    {"KIVO_compass_feature", R"({"Disabled": false, "RewardedButtonDisabled": false})"},
    {"KIVO_hint_feature", R"({"RewardedButtonDisabled": false})"},
    {"KIVO_daily_task_feature", R"({"Disabled": false, "RequiredLevel": 8})"},
    {"KIVO_mushroom_feature", R"({"Disabled": false, "RequiredLevel": 12})"},
    {"KIVO_welcome_back_feature", R"({"MinAbsenceDays": 5, "TempRemoveAdsDays": 1})"},
    {"KIVO_sound", R"({"UseFailClickVariant": true, "UseCollectVariant": false})"},
    {"KIVO_city_rush_feature", R"({"Disabled": false, "RequiredLevel": 6})"},
    {"KIVO_shop", R"({"BundleDisabled": false})"},
    {"KIVO_journey_feature", R"({"Disabled": false})"},
}};

// The same 21 values as plain fields.
struct PlainEconomy {
    // Only the cost of reading is compared, so the sums of the cases need not agree: initialCoin
    // is 300 here, while the coin feature's text gives 500.
    bool returnToMenu = true, levelSkip = false, compassDisabled = false, compassRewarded = false, hintRewarded = false,
         coinSystem = false, collectableDisabled = false, collectableRewarded = false, rewardedCoinDisabled = true,
         shopBundleDisabled = true;
    int returnLevel = 5, initialCoin = 300, levelCoins = 10, levelMultiplier = 2, collectableAmount = 50,
        collectableMultiplier = 2, dailyLimit = 3, rewardedAmount = 300, rewardedLevel = 5, skillDisplay = 0;
    std::array<int, 5> rateUs{2, 5, 10, 20, 30};
};

// Adds every getter's result into one number, so that no Resolve call can be optimized away once
// the caller uses the sum. Flags count as 0 or 1 and the display mode is cast to an integer. A
// getter added here needs a matching field in PlainEconomy and a term in ReadAll, or the two sides
// no longer do the same number of reads.
long ResolveAll(const EconomyConfig& economy) {
    long sum = economy.ReturnToMenuAfterLevel().Resolve() + economy.ReturnToMenuRequiredLevel().Resolve() +
               economy.LevelSkipEnabled().Resolve() + economy.CompassDisabled().Resolve() +
               economy.CompassRewardedButtonDisabled().Resolve() + economy.HintRewardedButtonDisabled().Resolve() +
               economy.CoinFeatureConfig().Resolve() + economy.CollectableCoinDisabled().Resolve() +
               economy.InitialCoin().Resolve() + economy.LevelCoinAmount().Resolve() +
               economy.LevelSuccessCoinMultiplier().Resolve() + economy.CollectableCoinAmount().Resolve() +
               economy.CollectableCoinMultiplier().Resolve() + economy.CollectableCoinRewardedButtonDisabled().Resolve() +
               economy.RewardedCoinButtonDisabled().Resolve() + economy.RewardedCoinDailyLimit().Resolve() +
               economy.RewardedCoinAmount().Resolve() + economy.LevelEndRewardedCoinRequiredLevel().Resolve() +
               static_cast<int>(economy.SkillCoinDisplay().Resolve()) + economy.ShopBundleDisabled().Resolve();
    // The list adds its length, not its elements: five level indices add 5.
    return sum + static_cast<long>(economy.RateUsLevelIndices().Resolve().size());
}

// Mirrors ResolveAll term by term. With the default fields the three true flags give 3, the
// integers 677 and the list's length 5, so the result is 685.
long ReadAll(const PlainEconomy& plain) {
    long sum = plain.returnToMenu + plain.returnLevel + plain.levelSkip + plain.compassDisabled + plain.compassRewarded +
               plain.hintRewarded + plain.coinSystem + plain.collectableDisabled + plain.initialCoin + plain.levelCoins +
               plain.levelMultiplier + plain.collectableAmount + plain.collectableMultiplier + plain.collectableRewarded +
               plain.rewardedCoinDisabled + plain.dailyLimit + plain.rewardedAmount + plain.rewardedLevel +
               plain.skillDisplay + plain.shopBundleDisabled;
    return sum + static_cast<long>(std::span<const int>(plain.rateUs).size());
}

// Both are null until main fills them, which it does before handing over to the reporter that runs
// the cases.
std::shared_ptr<ZuvodoRazidav::RemoteConfig::RemoteConfigManager> presentParameters;
std::shared_ptr<ZuvodoRazidav::RemoteConfig::RemoteConfigManager> absentParameters;

void BM_Economy_ParametersPresent(benchmark::State& state) {
    EconomyConfig economy;
    // The manager is set on every entry, before the measured body, so a case does not depend on
    // which one ran before it and the switch itself is not timed.
    Game::SetRemoteConfigManager(presentParameters);
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(ResolveAll(economy)); });
}

void BM_Economy_ParametersAbsent(benchmark::State& state) {
    EconomyConfig economy;
    Game::SetRemoteConfigManager(absentParameters);
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(ResolveAll(economy)); });
}

void BM_PlainStruct(benchmark::State& state) {
    PlainEconomy plain;
    MeasureWithAllocations(state, [&] {
        // Handing out the address makes the compiler assume the fields may have changed, so it
        // reads them again on each pass; otherwise the whole sum could be folded into a constant.
        benchmark::DoNotOptimize(&plain);
        benchmark::DoNotOptimize(ReadAll(plain));
    });
}

void BM_RemoteParameters(benchmark::State& state) {
    // The constructor takes no texts: it reads what the SDK holds by then, so this case relies on
    // main having stored and loaded the records. The allocation of the shared object is part of
    // the time.
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<ZuvodoRazidav::RemoteConfig::RemoteConfigManager>());
}

void BM_NlohmannParse(benchmark::State& state) {
    // One pass parses all 17 texts, to stand against one whole manager built in the case above;
    // the parsed values are dropped at once.
    for (auto _ : state)
        for (const auto& [key, text] : Texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

BENCHMARK(BM_Economy_ParametersPresent);
BENCHMARK(BM_Economy_ParametersAbsent);
BENCHMARK(BM_PlainStruct);
BENCHMARK(BM_RemoteParameters);
BENCHMARK(BM_NlohmannParse);

}  // namespace

int main(int argc, char** argv) {
    // The SDK's shipped defaults hold no game key: an empty defaults resource stands for them.
    BenchEngine engine("game-config-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
        options.readOnlyDataPath = folder / "readonly";
        // The folder has to exist first, because an output stream creates a file but not its
        // directories.
        std::filesystem::create_directories(folder / "readonly" / "Resources");
        // The stream is a temporary, so the file is closed by the end of this statement, before
        // the engine goes on with these options.
        std::ofstream(folder / "readonly" / "Resources" / "OstrelRemoteDefaults.txt", std::ios::binary) << "";
    });
    using Base = Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
    // Has to stay above the storing and loading below; built after them, it would find the same
    // parameters as the other manager, and both economy cases would time the same path.
    absentParameters = std::make_shared<ZuvodoRazidav::RemoteConfig::RemoteConfigManager>();
    std::string records;
    for (const auto& [key, text] : Texts) {
        // The newline goes between records only: 17 texts give 16 newlines, with none at the start
        // or the end. A text must therefore stay on one line itself.
        if (!records.empty()) records += '\n';
        records.append(key).append(Base::KEY_VALUE_SEPARATOR).append(text);
    }
    // Stored under the key for the last fetched values before EarlyInit runs, so that the texts
    // come in as if an earlier session had fetched them.
    Platform::PlayerPrefs::SetString(Base::LAST_FETCHED_KEY, records);
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
    presentParameters = std::make_shared<ZuvodoRazidav::RemoteConfig::RemoteConfigManager>();
    // Samples three of the 17 parameters. If the texts did not get through, the run stops with
    // exit code 1 here instead of timing absent parameters under the name of present ones.
    if (!presentParameters->CoinFeature || !presentParameters->Endpoints || !presentParameters->DailyTaskFeature) {
        std::fprintf(stderr, "the benchmark's remote texts did not read\n");
        return 1;
    }
    // The plain struct is the baseline of both economy cases, so their two ratios can be compared
    // directly.
    return RatioReporter::Main(argc, argv,
                               {{"BM_Economy_ParametersPresent", "BM_PlainStruct"},
                                {"BM_Economy_ParametersAbsent", "BM_PlainStruct"},
                                {"BM_RemoteParameters", "BM_NlohmannParse"}});
}
