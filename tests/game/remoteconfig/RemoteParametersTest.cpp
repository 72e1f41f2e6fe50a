/*
 * Checks the path of a remote parameter from JSON text to the value the game uses. The first tests
 * parse text straight into parameter classes and look at defaults, validation and the logged
 * errors; a rejected text gives a null pointer, never a half-filled object. Later tests go through
 * the remote config manager, which holds one pointer per parameter, and through the two wrappers
 * that fall back to a default while that pointer is null. The last one changes the manager's level
 * settings through the developer inputs and reads the messages they leave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/remoteconfig/CachedRemoteValue.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/main/Game.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"

namespace {

using namespace ZuvodoRazidav::RemoteConfig;
using namespace ZuvodoRazidav::RemoteConfig::Parameters;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class RemoteParametersTest : public GameTests::GameTest {};

// Null means that the text was blank, could not be read or failed validation. Tests that go on to
// use the object therefore assert on it first or dereference it at once.
template <typename T>
std::shared_ptr<T> Create(const std::string& json) {
    return RemoteConfigUtilities::CreateRemoteConfig<T>(json);
}

TEST_F(RemoteParametersTest, MembersMatchIgnoringCaseAndAbsentOnesKeepTheClassDefaults) {
    auto coin = Create<CoinFeatureRemoteConfig>(R"({"disabled": false, "INITIALCOINS": 500, "SkillCoinDisplay": "affordableonly"})");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->Disabled);
    EXPECT_EQ(coin->InitialCoins, 500);
    EXPECT_EQ(coin->SkillCoinDisplay, SkillCoinDisplay::AffordableOnly);
    EXPECT_EQ(coin->CollectableCoinItemIndices, std::optional<std::string>("15,45"));
    EXPECT_EQ(coin->LevelSuccessCoinAmount, 10);
    // Begin and end come from two separate calls, which works as long as both refer to the same
    // stored list and not to fresh copies.
    EXPECT_EQ(std::vector<int>(coin->ResolvedItemIndices().begin(), coin->ResolvedItemIndices().end()),
              (std::vector<int>{15, 45}));

    auto shop = Create<ShopRemoteConfig>("{}");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->BundleDisabled);
    auto removeAds = Create<RemoveAdsRemoteConfig>("{}");
    ASSERT_NE(removeAds, nullptr);
    // The default is a list that is present and empty, which is not the same as an absent one.
    EXPECT_EQ(removeAds->OfferLevelIndices, std::optional<std::vector<int>>(std::vector<int>{}));

    auto endpoints = Create<EndpointsRemoteConfig>(
        R"({"cdn": [{"name": "a", "baseUrl": "https://a.example", "priority": 2, "supportedCountries": ["de"]}]})");
    ASSERT_NE(endpoints, nullptr);
    // Fatal on purpose of the lines below: they index element 0, which must exist.
    ASSERT_TRUE(endpoints->Cdn && endpoints->Cdn->size() == 1);
    EXPECT_EQ((*endpoints->Cdn)[0].BaseUrl, std::optional<std::string>("https://a.example"));
    EXPECT_EQ((*endpoints->Cdn)[0].Priority, 2);
}

TEST_F(RemoteParametersTest, EnumsReadByNameOrNumberAndAMemberOutsideTheEnumIsInvalid) {
    EXPECT_EQ(Create<CoinFeatureRemoteConfig>(R"({"SkillCoinDisplay": "AlwaysShowShop"})")->SkillCoinDisplay,
              SkillCoinDisplay::AlwaysShowShop);
    // The number is the enumerator's value, so 3 and the name AlwaysShowShop lead to the same
    // member.
    EXPECT_EQ(Create<CoinFeatureRemoteConfig>(R"({"SkillCoinDisplay": 3})")->SkillCoinDisplay, SkillCoinDisplay::AlwaysShowShop);
    // 7 can be read as a number, so parsing succeeds and the later validation rejects it. That
    // leaves two errors, one naming the value and one naming the class with its JSON.
    EXPECT_EQ(Create<CoinFeatureRemoteConfig>(R"({"SkillCoinDisplay": 7})"), nullptr);
    EXPECT_EQ(ErrorsContaining("Invalid SkillCoinDisplay: 7"), 1u);
    EXPECT_EQ(ErrorsContaining("Validation failed for CoinFeatureRemoteConfig with json: "), 1u);
}

TEST_F(RemoteParametersTest, InvalidValuesLeaveTheParameterAbsentWithTheirMessages) {
    struct Case {
        // A plain function pointer returning shared_ptr<void> lets one table hold different
        // parameter classes. The lambdas convert to it because they capture nothing; one with a
        // capture would not compile here.
        std::shared_ptr<void> (*create)(const std::string&);
        const char* json;
        const char* message;
    };
    const auto coin = [](const std::string& json) -> std::shared_ptr<void> { return Create<CoinFeatureRemoteConfig>(json); };
    // Messages are matched as parts of the logged text, so a row may give just its stable
    // beginning. Some rows rest on defaults or normalisation: the daily task row sets only
    // Disabled, so RequiredLevel keeps its default 0 and is refused even though the feature is
    // off, and "Forest, harbour ,forest" becomes forest, harbour, forest before the duplicate
    // check. An empty index text counts as one empty entry, not as an empty list.
    const std::vector<Case> cases{
        {coin, R"({"InitialCoins": -1})", "Invalid InitialCoins: -1. Must be >= 0"},
        {coin, R"({"LevelSuccessCoinAmount": 0})", "Invalid LevelSuccessCoinAmount: 0. Must be > 0"},
        {coin, R"({"RewardedCoinAmount": 0})", "Invalid RewardedCoinAmount: 0. Must be > 0"},
        {coin, R"({"CollectableCoinItemIndices": "15,,45"})", "Empty item index found in CoinFeatureRemoteConfig. (possible comma error)"},
        {coin, R"({"CollectableCoinItemIndices": ""})", "Empty item index found in CoinFeatureRemoteConfig. (possible comma error)"},
        {coin, R"({"CollectableCoinItemIndices": "15,x"})", "Invalid item index: x"},
        {coin, R"({"CollectableCoinItemIndices": null})", "Failed to deserialize"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<RateUsRemoteConfig>(json); },
         R"({"LevelIndices": "3,-1"})", "Invalid level index: -1"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<LevelOrderRemoteConfig>(json); },
         R"({"LevelIdOrder": "Forest, harbour ,forest"})", "Duplicate level ID found: forest"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<LevelOrderRemoteConfig>(json); },
         R"({"LevelIdOrder": "a,,b"})", "Empty level ID found in LevelOrderRemoteConfig. (possible comma error)"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<DailyTaskEventFeatureRemoteConfig>(json); },
         R"({"Disabled": true})", "Invalid RequiredLevel: 0. Must be > 0"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<MushroomEventFeatureRemoteConfig>(json); },
         R"({"RequiredLevel": 0})", "Invalid RequiredLevel: 0. Must be > 0 or -1 (use embedded)"},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<WelcomeBackEventFeatureRemoteConfig>(json); },
         R"({"MinAbsenceDays": 0})", "Invalid MinAbsenceDays: 0. Must be > 0."},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<WelcomeBackEventFeatureRemoteConfig>(json); },
         R"({"TempRemoveAdsDays": -1})", "Invalid TempRemoveAdsDays: -1. Must be >= 0."},
        {[](const std::string& json) -> std::shared_ptr<void> { return Create<RemoveAdsRemoteConfig>(json); },
         R"({"ShowOfferOnFirstAdCooldown": -2})", "Invalid ShowOfferOnFirstAdCooldown: -2. Must be >= 0"},
        {coin, "null", "Deserialized value is null for CoinFeatureRemoteConfig with json: null"},
        {coin, "[1, 2]", "Failed to deserialize [1, 2] for CoinFeatureRemoteConfig"},
        {coin, R"({"InitialCoins": 5)", "Failed to deserialize"},
        {coin, R"({"InitialCoins": "five"})", "Failed to deserialize"},
        {coin, R"({"InitialCoins": null})", "Failed to deserialize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Counts must start from zero for each row. The rows "15,,45" and "" log the same message,
        // so without clearing the second would count 2 instead of 1.
        console.Clear();
        EXPECT_EQ(c.create(c.json), nullptr);
        EXPECT_EQ(ErrorsContaining(c.message), 1u);
    }
}

TEST_F(RemoteParametersTest, BlankTextsGiveNoneSilentlyAndValidListsResolve) {
    // No text and blank text mean that nothing was configured, so they give null without an error.
    // The JSON word null is different: it is reported, as the table above shows.
    EXPECT_EQ(RemoteConfigUtilities::CreateRemoteConfig<ShopRemoteConfig>(std::nullopt), nullptr);
    EXPECT_EQ(Create<ShopRemoteConfig>("  \n"), nullptr);
    EXPECT_TRUE(console.ErrorTexts().empty());

    auto rateUs = Create<RateUsRemoteConfig>(R"({"LevelIndices": "3, 8"})");
    ASSERT_NE(rateUs, nullptr);
    EXPECT_EQ(std::vector<int>(rateUs->ResolvedLevelIndices().begin(), rateUs->ResolvedLevelIndices().end()),
              (std::vector<int>{3, 8}));
    // A blank list text is valid here and resolves to no indices, whereas an empty entry between
    // commas is an error for the parameters that check for it.
    EXPECT_TRUE(Create<RateUsRemoteConfig>(R"({"LevelIndices": " "})")->ResolvedLevelIndices().empty());

    auto order = Create<LevelOrderRemoteConfig>(R"({"LevelIdOrder": " Forest ,harbour"})");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->ResolvedLevelIdOrder(), (std::optional<std::vector<std::string>>({"forest", "harbour"})));
    // An order that was not sent resolves to nullopt, so a caller can tell it from a list.
    EXPECT_EQ(Create<LevelOrderRemoteConfig>("{}")->ResolvedLevelIdOrder(), std::nullopt);
    // -1 is the one value below 1 that this parameter accepts; it stands for the embedded level,
    // while 0 is refused.
    EXPECT_NE(Create<MushroomEventFeatureRemoteConfig>(R"({"RequiredLevel": -1})"), nullptr);
}

TEST_F(RemoteParametersTest, TheManagerReadsTheGameKeysAndListsEveryKeyOfTheTable) {
    // The values must be set before the manager is created, as its members are filled from them.
    // The three keys cover a valid object, a failed validation and a JSON null; LevelSettings gets
    // no value at all and stays null.
    SetRemoteValues({{"KIVO_shop", "{}"}, {"KIVO_coin_feature", R"({"InitialCoins": -1})"}, {"KIVO_sound", "null"}});
    CreateRemoteConfigManager();
    auto* manager = ZuvodoRazidav::Main::Game::RemoteConfigManager();
    ASSERT_NE(manager->Shop, nullptr);
    EXPECT_EQ(manager->CoinFeature, nullptr);
    EXPECT_EQ(manager->Sound, nullptr);
    EXPECT_EQ(manager->LevelSettings, nullptr);
    EXPECT_EQ(ErrorsContaining("Invalid InitialCoins: -1. Must be >= 0"), 1u);
    EXPECT_EQ(ErrorsContaining("Deserialized value is null for SoundRemoteConfig"), 1u);

    const std::string entries = RemoteConfigManager::ExtractAllRcEntries();
    EXPECT_NE(entries.find("KIVO_shop: {}"), std::string::npos);
    // The first key has no value set here and must still be listed. Were it missing, find would
    // return npos, the largest size, and the comparison would fail.
    EXPECT_LT(entries.find("OST_active_mediations: "), entries.find("KIVO_asset_bundle: "));
}

TEST_F(RemoteParametersTest, DrivenValuesAskEveryTimeAndCachedValuesKeepTheirFirstAnswer) {
    CreateRemoteConfigManager();
    auto* manager = ZuvodoRazidav::Main::Game::RemoteConfigManager();
    // Looks the manager and its parameter up again on each call, so a replaced Sound object is
    // seen. The pointer is borrowed and is null until the parameter exists.
    const auto getter = [] { return ZuvodoRazidav::Main::Game::RemoteConfigManager()->Sound.get(); };
    const auto resolver = [](SoundRemoteConfig& rc) { return rc.UseCollectVariant; };
    RemoteDrivenConfig<SoundRemoteConfig, bool> driven(true, getter, resolver);
    // Holds no default or getter of its own; they are passed to each Resolve, and what it keeps is
    // the answer.
    CachedRemoteValue<SoundRemoteConfig, bool> cached;
    EXPECT_TRUE(driven.Resolve());
    EXPECT_TRUE(cached.Resolve(true, getter, resolver));
    // A default-built object has UseCollectVariant false, the opposite of the fallback true, so
    // the two wrappers now give different answers. The cached one keeps true although that first
    // answer was merely the fallback.
    manager->Sound = std::make_shared<SoundRemoteConfig>();
    EXPECT_FALSE(driven.Resolve());
    EXPECT_FALSE(driven.Resolve());
    EXPECT_TRUE(cached.Resolve(true, getter, resolver)) << "the first answer is kept";
}

TEST_F(RemoteParametersTest, DeveloperInputsChangeTheLevelSettingsWithTheirMessages) {
    // A pending enable: the panel records the messages.
    Kivo::Core::DevPanel::DevPanelAdmin::Enable();
    CreateRemoteConfigManager();
    auto* manager = ZuvodoRazidav::Main::Game::RemoteConfigManager();
    // With no level settings object yet, the getters still answer, with 0 and True.
    EXPECT_EQ(RemoteConfigManager::Dev_ItemReduction(), "0");
    EXPECT_EQ(RemoteConfigManager::Dev_EliteRoundsItemReduction(), "True");
    // Outside the range of 0 to 20, so the input is refused before an object is created; the null
    // check below relies on that.
    RemoteConfigManager::SetDev_ItemReduction("25");
    EXPECT_EQ(manager->LevelSettings, nullptr);
    RemoteConfigManager::SetDev_ItemReduction("four");
    // The first accepted input creates the missing object and sets one member; the others keep
    // their class defaults.
    RemoteConfigManager::SetDev_ItemReduction("4");
    ASSERT_NE(manager->LevelSettings, nullptr);
    EXPECT_EQ(manager->LevelSettings->ItemReduction, 4);
    EXPECT_TRUE(manager->LevelSettings->ReturnToMenuAfterLevel) << "a fresh default object";
    // Read without regard to case. The refused "maybe" that follows leaves this False in place.
    RemoteConfigManager::SetDev_EliteRoundsItemReduction("FALSE");
    RemoteConfigManager::SetDev_EliteRoundsItemReduction("maybe");
    EXPECT_FALSE(manager->LevelSettings->EliteRoundsItemReduction);
    EXPECT_EQ(RemoteConfigManager::Dev_ItemReduction(), "4");
    EXPECT_EQ(RemoteConfigManager::Dev_EliteRoundsItemReduction(), "False");

    std::vector<std::string> messages;
    for (const auto& message : Kivo::Core::DevPanel::DevPanelAdmin::Messages()) messages.push_back(message.Content);
    // Five inputs give five messages in call order, refused ones included, and the getter calls in
    // between add none.
    EXPECT_EQ(messages, (std::vector<std::string>{"Value must be between 0 and 20", "Invalid input: four",
                                                  "Item Reduction set to: 4", "Elite Rounds Item Reduction set to: False",
                                                  "Invalid input: maybe (use True/False)"}));
}

}  // namespace
