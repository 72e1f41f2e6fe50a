/*
 * Checks the queries over stored state and config: whether the arena runs, should start or should
 * end, whether a session returns to the menu, which journey theme is selected and whether the
 * journey is disabled. The fixture keeps hold of the config it gave the game, so a test can edit
 * it after SetUp and the queries see the change. The table tests run all their rows on one
 * fixture, so a row writes the values it varies before it asks. The last test needs no fixture and
 * parses stored records straight from JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/meta/journey/JourneyState.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/object/Exceptions.h"

namespace MetaQueriesTests {

using ZuvodoRazidav::InGame::Session::LoadedLevelInfo;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEvent;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState;
using ZuvodoRazidav::Meta::Journey::JourneyEvent;
using ZuvodoRazidav::Meta::Journey::JourneyEventConfig;
using ZuvodoRazidav::Meta::Journey::JourneyState;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeConfig;

// The stored values made; the game's config with the economy's return-to-menu switch off.
class MetaEventQueriesTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        // The economy config is attached here because a later test sets its fields through config
        // without a null check.
        config->EconomyConfig_ = std::make_shared<ZuvodoRazidav::Config::EconomyConfig>();
        SetGameConfig(config);
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }
    void SetOrder(std::vector<std::string> ids) {
        Data().ActiveLevelOrder.SetValue(std::make_shared<std::vector<std::string>>(std::move(ids)));
    }
    // Journey themes unlocking at the given level indices, named "theme<index>".
    std::shared_ptr<JourneyEventConfig> Journey(std::vector<int> levels) {
        auto journey = std::make_shared<JourneyEventConfig>();
        for (int level : levels) {
            auto theme = std::make_shared<JourneyThemeConfig>();
            theme->Name_ = "theme" + std::to_string(level);
            journey->ThemeItems_.push_back({level, theme});
        }
        // The whole journey config is replaced, not extended, so a second call leaves just the
        // themes of its own list. An empty list gives a config that exists but has no themes.
        config->JourneyEventConfig_ = journey;
        return journey;
    }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
};

TEST_F(MetaEventQueriesTest, TheArenaQueriesReadTheStoredStateAndLevelOrder) {
    struct Case {
        const char* name;
        bool active, leaderboard;
        std::vector<std::string> order;
        int levelIndex;
        bool isActive, withLeaderboard, shouldStart, returnToMenu;
    };
    // The arena should start once the level index reaches the size of a non-empty order while no
    // arena is active: index 3 of three levels starts it, index 2 does not, and index 0 of an
    // empty order does not either. With the economy switch off, the return to the menu is expected
    // just where the arena should start or runs with its leaderboard. A leaderboard flag without
    // the active flag counts for nothing.
    const std::vector<Case> cases = {
        {"fresh device", false, false, {}, 0, false, false, false, false},
        {"levels left", false, false, {"a", "b", "c"}, 2, false, false, false, false},
        {"every level finished", false, false, {"a", "b", "c"}, 3, false, false, true, true},
        {"past the end", false, false, {"a", "b"}, 7, false, false, true, true},
        {"arena running", true, false, {"a", "b"}, 2, true, false, false, false},
        {"arena with its leaderboard", true, true, {"a", "b"}, 2, true, true, false, true},
        {"leaderboard flag left set", false, true, {"a", "b"}, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written for every row, so nothing set by the preceding row remains in the
        // stored state.
        Data().EliteRoundsState.Edit([&c](EliteRoundsState& state) {
            state.IsActive = c.active;
            state.LeaderboardIsActive = c.leaderboard;
        });
        SetOrder(c.order);
        Data().CurrentLevel.SetValue(c.levelIndex);
        EXPECT_EQ(EliteRoundsEvent::IsActive(), c.isActive);
        EXPECT_EQ(EliteRoundsEvent::IsActiveAndLeaderboardActive(), c.withLeaderboard);
        EXPECT_EQ(EliteRoundsEvent::NotActiveShouldStart(), c.shouldStart);
        EXPECT_EQ(MetaEventAdmin::ShouldReturnToMenuAfterSession(LoadedLevelInfo("a", c.levelIndex, c.active)),
                  c.returnToMenu);
    }
}

// The arena ends when new levels arrived: at once with DirectlyExit (embedded or remote), else
// only while no leaderboard runs and the arena level in play has nothing collected yet.
TEST_F(MetaEventQueriesTest, TheArenaEndsForNewLevelsUnlessALeaderboardOrAStartedRoundHoldsIt) {
    struct Case {
        const char* name;
        bool active;
        int levelIndex;  // of an order of three levels
        bool leaderboard;
        // No value stores a null save, while an empty vector stores a save with nothing collected.
        // Both let the arena end; one collected id is enough to hold it.
        std::optional<std::vector<std::string>> collected;  // the saved arena level's ids, or no save
        bool embeddedExit;
        const char* remote;
        bool shouldEnd;
    };
    const char* exitRemote = R"({"IsExitLeaderboardPrematurely":true})";
    const char* stayRemote = R"({"IsExitLeaderboardPrematurely":false})";
    // New levels exist while the index is below three, so index 3 keeps the arena going even with
    // the exit switch on. The switch overrides both holds at once, as the "directly exit" row
    // shows with a leaderboard and a collected id. The last two rows set the remote value against
    // the embedded one, and the remote value decides both times.
    const std::vector<Case> cases = {
        {"not active", false, 1, false, std::nullopt, true, nullptr, false},
        {"no new levels", true, 3, false, std::nullopt, true, nullptr, false},
        {"nothing holds it", true, 1, false, std::nullopt, false, nullptr, true},
        {"an empty save", true, 1, false, std::vector<std::string>{}, false, nullptr, true},
        {"a started round", true, 1, false, std::vector<std::string>{"id"}, false, nullptr, false},
        {"a leaderboard", true, 1, true, std::nullopt, false, nullptr, false},
        {"directly exit", true, 1, true, std::vector<std::string>{"id"}, true, nullptr, true},
        {"remote exit", true, 1, true, std::nullopt, false, exitRemote, true},
        {"remote stays", true, 1, true, std::nullopt, true, stayRemote, false},
    };
    config->EliteRoundsConfig_ = std::make_shared<ZuvodoRazidav::Meta::EliteRounds::EliteRoundsConfig>();
    SetOrder({"a", "b", "c"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The remote values are emptied first, so a row without a remote string falls back to the
        // embedded switch and not to the preceding row's parameter. The manager is created after
        // the values are in place.
        SetRemoteValues({});
        if (c.remote) SetRemoteValues({{"KIVO_elite_rounds_feature", c.remote}});
        CreateRemoteConfigManager();
        config->EliteRoundsConfig_->DirectlyExit_ = c.embeddedExit;
        Data().EliteRoundsState.Edit([&c](EliteRoundsState& state) {
            state.IsActive = c.active;
            state.LeaderboardIsActive = c.leaderboard;
        });
        Data().CurrentLevel.SetValue(c.levelIndex);
        std::shared_ptr<ZuvodoRazidav::PersistentData::LevelSaveDataV2> save;
        if (c.collected) {
            save = std::make_shared<ZuvodoRazidav::PersistentData::LevelSaveDataV2>("a", "");
            save->CollectedLevelItemIds = *c.collected;
        }
        // A null save is stored too when the row has none, which removes the one left by an
        // earlier row.
        Data().EliteRounds_CurrentLevelSave.SetValue(save);
        EXPECT_EQ(EliteRoundsEvent::ShouldEndElite(), c.shouldEnd);
    }
}

TEST_F(MetaEventQueriesTest, WithoutAnArenaReasonTheEconomySwitchDecidesTheReturnToMenu) {
    config->EconomyConfig_->ReturnToMenuAfterLevel_ = true;
    config->EconomyConfig_->ReturnToMenuRequiredLevel_ = 5;
    // Seven levels keep the indices 4 and 5 short of the end of the order, so a finished order
    // gives no reason to return. The required level is inclusive: with 5 required, index 4 goes on
    // and index 5 returns to the menu.
    SetOrder({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_FALSE(MetaEventAdmin::ShouldReturnToMenuAfterSession(LoadedLevelInfo("d", 4, false)));
    EXPECT_TRUE(MetaEventAdmin::ShouldReturnToMenuAfterSession(LoadedLevelInfo("f", 5, false)));
}

TEST_F(MetaEventQueriesTest, TheSelectedThemeIsTheLastOneAtOrBeforeTheStoredChoiceElseTheFirst) {
    // No journey config has been set yet. The theme check answers false for that as it does for
    // the empty list below, but asking for the selected theme throws, so callers have to check
    // first.
    EXPECT_FALSE(JourneyEvent::HasThemeItems());
    EXPECT_THROW(JourneyEvent::SelectedThemeConfig(), Platform::InvalidOperationException);
    Journey({});
    EXPECT_FALSE(JourneyEvent::HasThemeItems());

    Journey({2, 5, 10});
    ASSERT_TRUE(JourneyEvent::HasThemeItems());
    struct Case {
        int level, index;
        const char* selected;
    };
    // The search yields a position in the theme list, or -1 when every theme unlocks later. Level
    // 4 lies between 2 and 5 and gives position 0, level 5 itself already gives position 1, and
    // level 40 stays on the last theme. For level 0 the search finds nothing, yet the selection
    // falls back to the first theme.
    for (const Case& c : {Case{0, -1, "theme2"}, Case{2, 0, "theme2"}, Case{4, 0, "theme2"}, Case{5, 1, "theme5"},
                          Case{9, 1, "theme5"}, Case{40, 2, "theme10"}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(JourneyEvent::FindLastThemeAtOrBefore(c.level), c.index);
        // The stored choice is a level index, not a position in the list, and need not match a
        // theme exactly: 9 selects "theme5".
        Data().JourneyState.Edit([&c](JourneyState& state) { state.SelectedThemeLevelIndex = c.level; });
        EXPECT_EQ(JourneyEvent::SelectedThemeConfig()->Name(), c.selected);
    }
}

// The remote switch wins when its parameter exists at the first question; the answer is kept.
TEST_F(MetaEventQueriesTest, TheJourneyKillSwitchIsResolvedOnceFromTheRemoteParameterElseEmbedded) {
    EXPECT_TRUE(JourneyEvent::IsDisabled()) << "no journey config";
    struct Case {
        bool embedded;
        const char* remote;
        bool disabled;
    };
    for (const Case& c : {Case{false, nullptr, false}, Case{true, nullptr, true}, Case{true, R"({"Disabled":false})", false},
                          Case{false, R"({"Disabled":true})", true}}) {
        SCOPED_TRACE(c.remote ? c.remote : "no parameter");
        SetRemoteValues({});
        if (c.remote) SetRemoteValues({{"KIVO_journey_feature", c.remote}});
        CreateRemoteConfigManager();
        // A fresh config object is made for every row. The answer kept for the preceding row does
        // not carry over to it, so the rows can expect different results.
        auto journey = Journey({0});
        journey->IsDisabled_ = c.embedded;
        EXPECT_EQ(JourneyEvent::IsDisabled(), c.disabled);
        // The embedded flag is flipped and the remote parameter is set to the opposite of the
        // expected answer. As the remote value would win, asking again would give the wrong result
        // in every row; recreating the manager must not reset the kept answer either.
        journey->IsDisabled_ = !c.embedded;
        SetRemoteValues({{"KIVO_journey_feature", c.disabled ? R"({"Disabled":false})" : R"({"Disabled":true})"}});
        CreateRemoteConfigManager();
        EXPECT_EQ(JourneyEvent::IsDisabled(), c.disabled) << "changed after the first question";
    }
}

// Records stored by earlier versions hold fewer members: the missing ones take the defaults.
TEST(MetaEventStatesTest, OlderStoredRecordsReadWithTheDefaultsOfTheMissingMembers) {
    // An empty object is the extreme case: every member is missing, and parsing must still
    // succeed. The unseen sentinel then marks that no level was viewed.
    const JourneyState journey = nlohmann::json::parse("{}").get<JourneyState>();
    EXPECT_EQ(journey.LastViewedLevelIndex, JourneyState::LastViewedSentinelUnseen);
    EXPECT_FALSE(journey.Migrated);
    const EliteRoundsState arena =
        nlohmann::json::parse(R"({"IsActive":true,"Round":3,"LevelQueue":["b","c"]})").get<EliteRoundsState>();
    EXPECT_TRUE(arena.IsActive);
    EXPECT_EQ(arena.Round, 3);
    // The extra parentheses keep the commas inside the braces from being split into separate macro
    // arguments.
    EXPECT_EQ(arena.LevelQueue, (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(arena.LeaderboardIsActive);
    EXPECT_EQ(arena.LeaderboardEndTimestamp, 0);
}

}  // namespace MetaQueriesTests
