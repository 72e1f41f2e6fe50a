#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventState.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/scene/GameObject.h"

namespace MushroomEventTests {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventRewardItem;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventSeasonConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::Meta::Mushroom::MushroomInGameInfoView;

// A Standard step of that many mushrooms granting that many coins.
MushroomEventRewardItem Step(int mushrooms, int coins = 10) {
    return {ZuvodoRazidav::Meta::Reward::Coins(coins), 0, mushrooms, ZuvodoRazidav::Meta::Mushroom::MushroomRewardType::Standard};
}

class MushroomEventTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        SetGameConfig(config);
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }
    // Seasons whose ladders have steps of the given mushroom counts.
    void SetSeasons(const std::vector<std::vector<int>>& ladders) {
        auto mushroom = std::make_shared<MushroomEventConfig>();
        for (const std::vector<int>& ladder : ladders) {
            auto season = std::make_shared<MushroomEventSeasonConfig>();
            for (int count : ladder) season->RewardItems_.push_back(Step(count));
            mushroom->Seasons_.push_back(season);
        }
        config->MushroomEventConfig_ = mushroom;
    }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
};

TEST_F(MushroomEventTest, TheInLevelTutorialIsNeededOnceTheEventIsUnlockedAndStartedUntilItIsDone) {
    struct Case {
        const char* name;
        bool unlocked;
        std::int64_t start;
        bool done;
        bool needed;
    };
    const std::vector<Case> cases = {
        {"fresh device", false, 0, false, false},
        {"unlocked, never started", true, 0, false, false},
        {"started but locked", false, 1000, false, false},
        {"start time 1", true, 1, false, true},
        {"running season", true, 1773144000, false, true},
        {"tutorial done", true, 1773144000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().MushroomEventState.Edit([&c](MushroomEventState& state) {
            state.IsUnlocked = c.unlocked;
            state.StartUnixTimestamp = c.start;
            state.GameplayOnboardingComplete = c.done;
        });
        EXPECT_EQ(MushroomEvent::NeedsGameplayOnboarding(), c.needed);
    }
}

TEST_F(MushroomEventTest, CompletingTheTutorialStoresTheFlagAndKeepsTheRestOfTheRecord) {
    Data().MushroomEventState.Edit([](MushroomEventState& state) {
        state.IsUnlocked = true;
        state.StartUnixTimestamp = 1773144000;
        state.Count = 4;
        state.SeasonIndex = 2;
    });
    MushroomEvent::CompleteGameplayOnboarding();
    EXPECT_FALSE(MushroomEvent::NeedsGameplayOnboarding());

    Restart(Start());
    MakeHandler();
    const MushroomEventState& state = Data().MushroomEventState.Value();
    EXPECT_TRUE(state.GameplayOnboardingComplete);
    EXPECT_TRUE(state.IsUnlocked);
    EXPECT_EQ(state.StartUnixTimestamp, 1773144000);
    EXPECT_EQ(state.Count, 4);
    EXPECT_EQ(state.SeasonIndex, 2);
}

TEST_F(MushroomEventTest, TheStoredRecordReadsFromAnEmptyObjectAsTheDefault) {
    const MushroomEventState state = nlohmann::json::object().get<MushroomEventState>();
    EXPECT_FALSE(state.IsUnlocked);
    EXPECT_FALSE(state.GameplayOnboardingComplete);
    EXPECT_EQ(state.StartUnixTimestamp, 0);
    EXPECT_EQ(state.Count, 0);
    EXPECT_EQ(state.SeasonIndex, 0);
}

TEST_F(MushroomEventTest, AllRewardsAreClaimedWhenTheClaimedCountPaysEveryStepOfTheCurrentSeason) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> ladders;
        int count, seasonIndex;
        bool allClaimed;
    };
    const std::vector<Case> cases = {
        {"nothing claimed", {{2, 3}}, 0, 0, false},
        {"one short of the last step", {{2, 3}}, 4, 0, false},
        {"exactly the ladder", {{2, 3}}, 5, 0, true},
        {"beyond the ladder", {{2, 3}}, 9, 0, true},
        {"the season index cycles to the long ladder", {{1}, {10}}, 3, 3, false},
        {"the season index cycles to the short ladder", {{1}, {10}}, 3, 4, true},
        {"no season", {}, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSeasons(c.ladders);
        Data().MushroomEventState.Edit([&c](MushroomEventState& state) {
            state.Count = c.count;
            state.SeasonIndex = c.seasonIndex;
        });
        EXPECT_EQ(MushroomEvent::IsAllRewardsClaimed(), c.allClaimed);
    }
}

TEST_F(MushroomEventTest, WithoutSettingsOrStoredValuesTheQueriesAnswerAndChangeNothing) {
    config->MushroomEventConfig_.reset();
    EXPECT_FALSE(MushroomEvent::IsAllRewardsClaimed());
    SetGameConfig(nullptr);
    EXPECT_FALSE(MushroomEvent::IsAllRewardsClaimed());
    EXPECT_EQ(MushroomEvent::CurrentSeason(), nullptr);
}

TEST_F(MushroomEventTest, TheInLevelPanelHidesAfterItsDisplayTimeUnlessPausedOrRestarted) {
    auto* panel = Platform::GameObject::CreateUI("MushroomPanel")->AddComponent<MushroomInGameInfoView>();
    auto seconds = [this](double s) { RunFrames(static_cast<int>(s * 60 + 0.5)); };

    panel->Show();
    seconds(2.9);
    EXPECT_TRUE(panel->IsShown());
    seconds(0.2);
    EXPECT_FALSE(panel->IsShown()) << "hidden DisplayDuration after the show";

    panel->Show();
    seconds(2);
    panel->RestartHideDelay();
    seconds(2);
    EXPECT_TRUE(panel->IsShown()) << "a restart waits the whole time again";
    seconds(1.1);
    EXPECT_FALSE(panel->IsShown());

    panel->Show();
    panel->PauseAutoHide();
    seconds(10);
    EXPECT_TRUE(panel->IsShown()) << "paused, it stays";
    panel->RestartHideDelay();
    seconds(3.1);
    EXPECT_FALSE(panel->IsShown());

    panel->Show();
    Platform::Destroy(panel->GetGameObject());
    seconds(4);  // the pending wait ends quietly with the panel gone
}

TEST(MushroomEventConfigTest, TheClaimedStepsCountOnlyStepsPaidInFull) {
    MushroomEventSeasonConfig season;
    season.RewardItems_ = {Step(1), Step(2), Step(3)};
    struct Case {
        int total, claimed;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {100, 3}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(MushroomEventConfig::CountClaimedRewards(season, c.total), c.claimed);
    }
}

}  // namespace MushroomEventTests
