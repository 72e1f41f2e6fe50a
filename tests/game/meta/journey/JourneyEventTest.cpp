/*
 * Drives the journey event through the started game and checks what it leaves in the stored state,
 * which rewards it pays and which screens it opens. The state keeps separate marks for the last
 * item rewarded, celebrated and viewed. A flow grants an item first and celebrates it later, so
 * the first mark can run ahead of the second, and a cancelled flow is resumed from that gap. Tests
 * set the marks and the current level, start a flow through the driver, and then run frames, since
 * the flow advances over several of them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyInfoViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/PointerEventData.h"

namespace JourneyEventTests {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Journey::JourneyEvent;
using ZuvodoRazidav::Meta::Journey::JourneyEventConfig;
using ZuvodoRazidav::Meta::Journey::JourneyRewardItem;
using ZuvodoRazidav::Meta::Journey::JourneyState;
using ZuvodoRazidav::Meta::Journey::JourneyThemeItem;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyInfoViewController;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeUnlockViewController;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardDisplayViewController;

// The game at its main menu with the journey switched on remotely and the shipped journey (themes
// at level indices 0, 1 and 4; rewards at 2, 3 and 6), driven through the game's own event.
class JourneyEventTest : public GameTests::SessionTest {
public:
    // The remote value is set before the game starts, and IsDisabled is checked before the event
    // is fetched. The driver comes last, because it needs the event object that exists once the
    // game is running.
    void SetUp() override {
        SessionTest::SetUp();
        SetRemoteValues({{"KIVO_journey_feature", R"({"Disabled":false})"}});
        StartGame();
        StartAnalytics();
        ASSERT_FALSE(JourneyEvent::IsDisabled());
        // The admin's own instance is used, so what the tests call is the object the game itself
        // drives. The fixture holds a plain pointer and does not delete it.
        journey = MetaEventAdmin::JourneyEvent();
        ASSERT_NE(journey, nullptr);
        driver.emplace(*journey);
    }
    // Returns the live config by mutable reference, so a test can replace the items and the event
    // sees them on its next call.
    static JourneyEventConfig& Config() { return *Game::Config()->JourneyEventConfig_; }
    const JourneyState& State() { return Data().JourneyState.Value(); }
    // Marks the state as migrated and the info screen as shown, so neither step gets in the way of
    // the item flow under test. The viewed level defaults to the unseen sentinel.
    void SetState(int rewarded, int celebrated, int viewed = JourneyState::LastViewedSentinelUnseen) {
        Data().JourneyState.Edit([=](JourneyState& state) {
            state.Migrated = true;
            state.InfoViewShown = true;
            state.LastRewardedItemLevel = rewarded;
            state.LastCelebratedItemLevel = celebrated;
            state.LastViewedLevelIndex = viewed;
        });
    }
    void SetLevel(int level) { Data().CurrentLevel.SetValue(level); }
    int Coins() { return Data().CoinCount.Value(); }
    // Counts the claims reported to analytics, whatever was granted: a hint reward adds one just
    // as coins do. This shows a repeated grant even where a balance might hide it.
    std::size_t Claims() {
        std::size_t claims = 0;
        for (const auto& event : AnalyticsEvents("game_currency_change"))
            if (event["parameters"]["reason"] == "journey_event_claim") ++claims;
        return claims;
    }
    void Tap(JourneyThemeUnlockViewController* popup) {
        Platform::UI::PointerEventData data;
        popup->OnPointerClick(data);
    }

    JourneyEvent* journey = nullptr;
    // Optional because the driver is built around a reference to the event, which is not available
    // when the fixture is constructed.
    std::optional<GameTests::MetaEventDriver> driver;
};

// Checks the search on its own. A first pass looks for items above the celebrated mark and up to
// the rewarded one, and a second looks at the item on the current level.
TEST_F(JourneyEventTest, TheNextCelebrationTargetPrefersThePendingPassThenTheItemAtTheCurrentLevel) {
    // The rewards are out of order and name level 3 twice, so the search cannot rely on sorting.
    // The shipped themes at levels 0, 1 and 4 stay in place and have the indices 0, 1 and 2.
    Config().RewardItems_ = {JourneyRewardItem(2, {Reward::Coins(50)}), JourneyRewardItem(3, {}),
                             JourneyRewardItem(4, {}), JourneyRewardItem(3, {})};
    struct Case {
        const char* name;
        int rewarded, celebrated, level;
        bool found;
        int theme, reward, itemLevel;
        bool alreadyRewarded;
    };
    // With rewarded 4 and celebrated 1, the levels 2 to 4 are pending and the lowest wins, which
    // is reward index 0. With celebrated 3, level 4 alone is pending and its theme goes before its
    // reward. In the case already rewarded and celebrated the result is false, yet the item's
    // reward index and level are still written out.
    const std::vector<Case> cases = {
        {"nothing at the level", 6, 6, 7, false, -1, -1, -1, false},
        {"a theme reached", 0, 0, 1, true, 1, -1, 1, false},
        {"a reward reached", 1, 1, 2, true, -1, 0, 2, false},
        {"a theme wins over a reward at its level", 3, 3, 4, true, 2, -1, 4, false},
        {"the first of two rewards at one level", 2, 2, 3, true, -1, 1, 3, false},
        {"granted, not celebrated: the lowest pending first", 4, 1, 5, true, -1, 0, 2, true},
        {"a pending theme wins over a pending reward", 4, 3, 5, true, 2, -1, 4, true},
        {"rewarded and celebrated at the level", 2, 2, 2, false, -1, 0, 2, true},
        {"celebrated but not rewarded", 1, 2, 2, true, -1, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.rewarded, c.celebrated);
        SetLevel(c.level);
        // The outputs start at values that no case expects, and the flag at the opposite of its
        // expected value, so an output left unwritten fails the check.
        int theme = 9, reward = 9, itemLevel = 9;
        bool alreadyRewarded = !c.alreadyRewarded;
        EXPECT_EQ(JourneyEvent::TryGetNextCelebrationTarget(theme, reward, itemLevel, alreadyRewarded), c.found);
        EXPECT_EQ(theme, c.theme);
        EXPECT_EQ(reward, c.reward);
        EXPECT_EQ(itemLevel, c.itemLevel);
        EXPECT_EQ(alreadyRewarded, c.alreadyRewarded);
        // After a game the menu is blocked exactly when there is something to celebrate. On an app
        // launch it stays free even with a target waiting.
        EXPECT_EQ(journey->ShouldPostLevelBlockInteraction(UpdateContext::PostGame({}, 1, {})), c.found);
        EXPECT_FALSE(journey->ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()));
    }
}

// Migration sets the rewarded and celebrated marks to the current level, so earlier items are
// neither paid nor celebrated afterwards.
TEST_F(JourneyEventTest, TheMigrationLatchesEverythingUpToTheCurrentLevelOnce) {
    struct Case {
        const char* name;
        std::vector<int> themes;
        int level, selected;
    };
    // The selected theme is the highest one at or below the level: at level 3 with themes at 0, 1
    // and 4 that is 1. With no theme reached yet the selection is 0.
    const std::vector<Case> cases = {
        {"between two themes", {0, 1, 4}, 3, 1},
        {"on a theme", {0, 1, 4}, 4, 4},
        {"before the first theme", {2, 5}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().ThemeItems_.clear();
        // The themes have no asset, since the level indices alone decide the migration.
        for (int level : c.themes) Config().ThemeItems_.emplace_back(level, nullptr);
        // The default state is not yet migrated, so each case goes through the migration again.
        Data().JourneyState.SetValue(JourneyState::Default());
        SetLevel(c.level);
        journey->UpdateStateWithContext(UpdateContext::AppLaunch());
        EXPECT_EQ(State().LastViewedLevelIndex, -1);
        EXPECT_EQ(State().LastRewardedItemLevel, c.level);
        EXPECT_EQ(State().LastCelebratedItemLevel, c.level);
        EXPECT_EQ(State().SelectedThemeLevelIndex, c.selected);
        EXPECT_TRUE(State().Migrated);
        EXPECT_EQ(LogLines(fmt::format("Journey state migrated: currentLevel={0}, selectedTheme={1}, latched={0}", c.level,
                                       c.selected))
                      .size(),
                  1u);
        // In the first case this moves from 3 to 6, where the shipped journey has a reward. The
        // rewarded mark stays at 3, so the update neither migrates again nor grants anything by
        // itself.
        SetLevel(c.level + 3);
        journey->UpdateStateWithContext(UpdateContext::AppLaunch());
        journey->UpdateStateWithContext(UpdateContext::PostGame({}, 1, {}));
        EXPECT_EQ(State().LastRewardedItemLevel, c.level) << "latched once";
    }
}

TEST_F(JourneyEventTest, AMigratedPlayerIsGrantedTheNextRewardOnceAndItIsCelebrated) {
    // Migrating at level 1 latches the marks there, which makes the reward at level 2 the first
    // one still to be granted.
    SetLevel(1);
    Data().JourneyState.SetValue(JourneyState::Default());
    journey->UpdateStateWithContext(UpdateContext::AppLaunch());
    SetLevel(2);
    const int coins = Coins();
    auto run = driver->RunMainMenu(UpdateContext::PostGame({}, 1, {}));
    // Two frames are enough for the grant, well before any screen is up. A player who leaves
    // during the animation therefore already has the reward.
    RunFrames(2);
    EXPECT_EQ(Coins(), coins + 50) << "granted before any screen";
    EXPECT_EQ(State().LastRewardedItemLevel, 2);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_TRUE(journey->IsRunningPostLevelFlow());
    EXPECT_FALSE(driver->MenuInteractable());
    RunFramesUntil([] { return UIAdmin::IsVisible<RewardDisplayViewController>(); });
    ASSERT_TRUE(UIAdmin::IsVisible<RewardDisplayViewController>());
    EXPECT_TRUE(UIAdmin::IsVisible<HomeViewController>()) << "the home tab is back";
    EXPECT_EQ(State().LastViewedLevelIndex, 2) << "the track came to rest at the item";
    // The reward display is open but the item does not count as celebrated yet. The mark moves to
    // 2 after the display has been closed.
    EXPECT_EQ(State().LastCelebratedItemLevel, 1);
    UIAdmin::Hide<RewardDisplayViewController>();
    RunFramesUntil([&] { return run.IsCompleted(); });
    EXPECT_EQ(State().LastCelebratedItemLevel, 2);
    EXPECT_FALSE(journey->IsRunningPostLevelFlow());
    EXPECT_EQ(Claims(), 1u) << "the items at or below the migration level are never granted";
}

// Cancels a flow between the grant and the celebration, then starts another. The gap between the
// two marks has to bring the item back without paying it again.
TEST_F(JourneyEventTest, AFlowCancelledByTheNextLevelResumesTheSameItemWithoutGrantingAgain) {
    SetState(2, 2, 2);
    SetLevel(3);
    const int hints = Data().HintState.Value().Count;
    auto first = driver->RunMainMenu(UpdateContext::PostGame({}, 1, {}));
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<JourneyViewController>());
    // The refused call returns a task that is already completed, so a caller waiting on it goes on
    // at once while the first flow keeps running.
    EXPECT_EQ(journey->RunPostLevel().IsCompleted(), true) << "a second flow is refused";
    EXPECT_EQ(LogLines("RunPostLevel re-entry blocked \u2014 flow already in progress.").size(), 1u);
    // The new cycle cancels the flow. Its task still completes, so the driver's run is not left
    // waiting.
    journey->Admin_NewCycle();
    RunFrames(2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(LogLines("RunPostLevel cancelled (new session started before flow completed).").size(), 1u);
    EXPECT_FALSE(journey->IsRunningPostLevelFlow());
    EXPECT_EQ(State().LastRewardedItemLevel, 3);
    // Rewarded at 3 and celebrated at 2 is the gap from which the next flow recognises the item.
    EXPECT_EQ(State().LastCelebratedItemLevel, 2) << "left behind for the resume";
    const int granted = Data().HintState.Value().Count;
    EXPECT_EQ(granted, hints + 1);

    // Level 4 has a theme of its own, but the pending item at level 3 comes first, and the
    // celebrated mark ends at 3 and not at 4.
    SetLevel(4);
    auto second = driver->RunMainMenu(UpdateContext::PostGame({}, 1, {}));
    RunFramesUntil([] { return UIAdmin::IsVisible<RewardDisplayViewController>(); });
    EXPECT_EQ(Data().HintState.Value().Count, granted) << "not granted twice";
    UIAdmin::Hide<RewardDisplayViewController>();
    RunFramesUntil([&] { return second.IsCompleted(); });
    EXPECT_EQ(State().LastCelebratedItemLevel, 3);
    // One claim over both flows: the resumed one celebrated without granting.
    EXPECT_EQ(Claims(), 1u);
}

TEST_F(JourneyEventTest, AReachedThemeOpensItsPopupWhoseTapSelectsIt) {
    struct Case {
        const char* name;
        int level, themeIndex;
        std::optional<int> to;
    };
    // The theme at level index 1 covers levels 2 to 4: the range begins at the index plus one, and
    // its inclusive end equals the index of the next theme. The last theme has no successor, so
    // its end is left empty.
    const std::vector<Case> cases = {{"a middle theme", 1, 1, 4}, {"the last theme has an open range", 4, 2, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three marks are set one below the theme's level, so that theme is the next item to
        // be handled.
        SetState(c.level - 1, c.level - 1, c.level - 1);
        SetLevel(c.level);
        auto run = driver->RunMainMenu(UpdateContext::PostGame({}, 1, {}));
        RunFramesUntil([] { return UIAdmin::IsVisible<JourneyThemeUnlockViewController>(); });
        auto* popup = UIAdmin::GetVisible<JourneyThemeUnlockViewController>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ViewData().Theme, Config().ThemeItems()[static_cast<std::size_t>(c.themeIndex)].Theme);
        EXPECT_EQ(popup->ViewData().ThemeLevelIndex, c.level);
        EXPECT_EQ(popup->ViewData().FromLevel, c.level + 1);
        EXPECT_EQ(popup->ViewData().ToLevelInclusive, c.to);
        EXPECT_EQ(popup->PopupBackgroundAlpha().Value(), 0.991f);
        // Read before the tap, to show that opening the popup does not select the theme by itself.
        EXPECT_NE(State().SelectedThemeLevelIndex, c.level);
        RunFrames(40);  // the opening
        Tap(popup);
        // The run completes once the tap has been handled, so the popup, the selection and the
        // celebrated mark can all be checked together.
        RunFramesUntil([&] { return run.IsCompleted(); });
        EXPECT_FALSE(UIAdmin::IsVisible<JourneyThemeUnlockViewController>());
        EXPECT_EQ(State().SelectedThemeLevelIndex, c.level);
        EXPECT_EQ(JourneyEvent::SelectedThemeConfig(), Config().ThemeItems()[static_cast<std::size_t>(c.themeIndex)].Theme.get());
        EXPECT_EQ(State().LastCelebratedItemLevel, c.level);
        EXPECT_EQ(Claims(), 0u) << "a theme carries no rewards";
    }
}

TEST_F(JourneyEventTest, TheInformationScreenIsOfferedOnceAndAgainAfterACancellation) {
    Data().JourneyState.Edit([](JourneyState& state) { state.InfoViewShown = false; });
    SetLevel(0);
    // At level index 0 the screen is skipped, but the flag is still set and the task is complete
    // on return, so the screen is not offered later on this account.
    auto atStart = journey->TryShowInfoView();
    EXPECT_TRUE(atStart.IsCompleted());
    EXPECT_TRUE(State().InfoViewShown) << "handled unseen at level index 0";
    EXPECT_FALSE(UIAdmin::IsBeingUsed<JourneyInfoViewController>());

    Data().JourneyState.Edit([](JourneyState& state) { state.InfoViewShown = false; });
    SetLevel(3);
    auto cancelled = driver->RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<JourneyInfoViewController>());
    // Cancelling closes the open screen and leaves InfoViewShown false, which is why the next
    // launch offers it again.
    journey->Admin_NewCycle();
    RunFrames(30);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(UIAdmin::IsVisible<JourneyInfoViewController>());
    EXPECT_FALSE(State().InfoViewShown);

    auto shown = driver->RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    auto* info = UIAdmin::GetVisible<JourneyInfoViewController>();
    ASSERT_NE(info, nullptr);
    // Invokes the button's event directly. Continuing, and not merely opening the screen, is what
    // leads to the flag being stored.
    info->ContinueButton()->Clicked.Invoke();
    RunFrames(30);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(State().InfoViewShown);
}

TEST_F(JourneyEventTest, TheDeveloperResetStoresTheDefault) {
    // The marks are set away from their defaults, so the checks below show that the reset replaced
    // them.
    SetState(4, 4, 4);
    JourneyEvent::Dev_ResetJourneyState();
    EXPECT_EQ(State().LastViewedLevelIndex, -1);
    // With the flag cleared, the next update migrates from the level the player has by then.
    EXPECT_FALSE(State().Migrated);
    EXPECT_EQ(LogLines("Journey state reset to default \u2014 migration will re-run on next MainMenu visit.").size(), 1u);
}

}  // namespace JourneyEventTests
