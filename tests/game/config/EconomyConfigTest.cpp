/*
 * Checks how the economy settings combine three sources: the fields of the asset, the remote
 * parameters and the player's stored level index. The remote manager is created before a value is
 * resolved, and after SetRemoteValues where a test uses it. The decision methods then compare the
 * stored or the given level with the required level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/GameTest.h"
#include "game/config/EconomyConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "platform/resources/SettingsAssets.h"

namespace {

using ZuvodoRazidav::Config::EconomyConfig;
using ZuvodoRazidav::InGame::Session::LoadedLevelInfo;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Main::Game;

// The level decisions read CurrentLevel from the game's data handler, so each test gets a fresh
// one and moves the player with SetLevel.
class EconomyConfigTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Game::SetPersistentDataHandler(std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>());
    }
    void SetLevel(int index) { Game::PersistentDataHandler()->CurrentLevel.SetValue(index); }

    EconomyConfig economy;
};

TEST_F(EconomyConfigTest, AbsentParametersGiveTheEmbeddedValues) {
    economy.LevelCoinAmount_ = 25;
    economy.RateUsLevelIndices_ = {4, 9};
    CreateRemoteConfigManager();
    EXPECT_EQ(economy.LevelCoinAmount().Resolve(), 25);
    EXPECT_EQ(std::vector<int>(economy.RateUsLevelIndices().Resolve().begin(), economy.RateUsLevelIndices().Resolve().end()),
              (std::vector<int>{4, 9}));
    EXPECT_FALSE(economy.CompassDisabled().Resolve());
    EXPECT_TRUE(economy.ShopBundleDisabled().Resolve());
}

// A parameter replaces its whole group of settings, not just the members it names. The coin
// parameter sets only InitialCoins, yet LevelCoinAmount becomes the class default of 10 and the
// asset's 25 is lost. Likewise an empty compass parameter turns CompassDisabled to true although
// the asset says false.
TEST_F(EconomyConfigTest, APresentParameterGivesItsClassDefaultsForMembersItLeavesOut) {
    economy.LevelCoinAmount_ = 25;
    economy.CompassDisabled_ = false;
    SetRemoteValues({{"KIVO_coin_feature", R"({"InitialCoins": 500})"},
                     {"KIVO_compass_feature", "{}"},
                     {"KIVO_rate_us", R"({"LevelIndices": "1,2"})"}});
    CreateRemoteConfigManager();
    EXPECT_EQ(economy.InitialCoin().Resolve(), 500);
    EXPECT_EQ(economy.LevelCoinAmount().Resolve(), 10) << "the parameter class default, not the asset's";
    EXPECT_TRUE(economy.CoinFeatureConfig().Resolve());
    EXPECT_TRUE(economy.CompassDisabled().Resolve());
    EXPECT_EQ(economy.LevelEndRewardedCoinRequiredLevel().Resolve(), 2);
    EXPECT_EQ(std::vector<int>(economy.RateUsLevelIndices().Resolve().begin(), economy.RateUsLevelIndices().Resolve().end()),
              (std::vector<int>{1, 2}));
}

// The required level itself counts: with 5 required, level 4 shows no rewarded button and level 5
// does. The collectable coin needs 3, so level 4 passes, until its disabled flag overrules the
// level.
TEST_F(EconomyConfigTest, DecisionsFollowTheStoredLevelIndex) {
    CreateRemoteConfigManager();
    economy.RewardedCoinButtonRequiredLevel_ = 5;
    economy.CollectableCoinRequiredLevelIndex_ = 3;
    SetLevel(4);
    EXPECT_FALSE(economy.ShowLevelEndRewardedCoinButton());
    EXPECT_TRUE(economy.ShowCollectableCoin());
    SetLevel(5);
    EXPECT_TRUE(economy.ShowLevelEndRewardedCoinButton());
    economy.CollectableCoinDisabled_ = true;
    EXPECT_FALSE(economy.ShowCollectableCoin());
    EXPECT_EQ(economy.GetSkillCost(SkillType::Compass), economy.CompassCost());
    EXPECT_EQ(economy.GetSkillCost(SkillType::Hint), economy.HintCost());
    // A skill type outside the enum costs 0 and does not throw.
    EXPECT_EQ(economy.GetSkillCost(static_cast<SkillType>(9)), 0);
}

// An arena level returns to the menu whatever its index, here 0 with 5 required. Other levels
// compare their index, so 4 stays and 5 returns. The switch comes first: once off, the arena level
// does not return either.
TEST_F(EconomyConfigTest, ReturnToMenuForArenaLevelsAndFromTheRequiredLevel) {
    CreateRemoteConfigManager();
    economy.ReturnToMenuAfterLevel_ = true;
    economy.ReturnToMenuRequiredLevel_ = 5;
    EXPECT_TRUE(economy.IsReturnToMenuEnabled(LoadedLevelInfo("arena", 0, true)));
    EXPECT_FALSE(economy.IsReturnToMenuEnabled(LoadedLevelInfo("forest", 4, false)));
    EXPECT_TRUE(economy.IsReturnToMenuEnabled(LoadedLevelInfo("forest", 5, false)));
    economy.ReturnToMenuAfterLevel_ = false;
    EXPECT_FALSE(economy.IsReturnToMenuEnabled(LoadedLevelInfo("arena", 0, true)));
}

TEST_F(EconomyConfigTest, TheShippedEconomyReturnsToTheMenuAfterEveryLevel) {
    auto config = Platform::SettingsAssets::Load<EconomyConfig>("Config/EconomyConfig");
    ASSERT_NE(config, nullptr);
    CreateRemoteConfigManager();
    // Index 0 is the lowest level, so a yes here means that the shipped requirement holds no level
    // back.
    EXPECT_TRUE(config->IsReturnToMenuEnabled(LoadedLevelInfo("first", 0, false)));
    EXPECT_EQ(config->LevelCoinAmount().Resolve(), 10);
}

}  // namespace
