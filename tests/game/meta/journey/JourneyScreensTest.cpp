/*
 * Drives the journey track and its theme popup through the running UI and compares what they show
 * with the stored JourneyState. A test first writes the level last viewed and the current level,
 * then shows the track, because the distance between the two decides whether the show animates.
 * From there the test itself runs the frames, so an animation can be followed step by step. Level
 * indices count from 0 throughout, while the texts on screen count from 1, so index 3 reads as
 * "4".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/PointerEventData.h"

namespace JourneyScreensTests {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Journey::JourneyEvent;
using ZuvodoRazidav::Meta::Journey::JourneyState;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeItemView;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeUnlockViewController;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyViewController;

// The game at its main menu with the shipped journey (themes at 0, 1 and 4; rewards at 2, 3 and
// 6) switched on remotely, the journey tab a tap away.
class JourneyScreensTest : public GameTests::SessionTest {
public:
    void SetUp() override {
        SessionTest::SetUp();
        // The remote value is set before StartGame, so the game already starts with the feature
        // switched on.
        SetRemoteValues({{"KIVO_journey_feature", R"({"Disabled":false})"}});
        StartGame();
        StartAnalytics();
    }
    const JourneyState& State() { return Data().JourneyState.Value(); }
    // Puts the player at a known point: viewed is the level index the track last ended on, and
    // selected is the level index of the chosen theme, not its place in the list. With the shipped
    // themes selected is therefore 0, 1 or 4. The two flags get the same value in each test, so
    // tests differ only in these indices and the current level.
    void SetState(int viewed, int selected = 0) {
        Data().JourneyState.Edit([=](JourneyState& state) {
            state.Migrated = true;
            state.InfoViewShown = true;
            state.LastViewedLevelIndex = viewed;
            state.SelectedThemeLevelIndex = selected;
        });
    }
    void SetLevel(int level) { Data().CurrentLevel.SetValue(level); }
    // Shows the track unless it is already visible, so a second call within one test gets the
    // visible screen without a new show. It waits for visibility, not for the end of an animation,
    // which lets callers check IsAnimating straight away. Callers assert the result before using
    // it, as it comes from a lookup of visible screens.
    JourneyViewController* ShowTrack() {
        if (!UIAdmin::IsVisible<JourneyViewController>()) UIAdmin::Show<JourneyViewController>();
        RunFramesUntil([] { return UIAdmin::IsVisible<JourneyViewController>(); });
        return UIAdmin::GetVisible<JourneyViewController>();
    }
    static std::string LevelText(JourneyViewController& track) { return track.ProgressLevelText()->GetText(); }
    // Keeps the card order, which rises by level, so the shipped themes at 0, 1 and 4 come out at
    // places 0, 1 and 2. A card that holds no theme gives null and is skipped.
    static std::vector<JourneyThemeItemView*> Themes(JourneyViewController& track) {
        std::vector<JourneyThemeItemView*> themes;
        for (const auto& card : track.Cards())
            if (JourneyThemeItemView* theme = card.theme.GetOrNull()) themes.push_back(theme);
        return themes;
    }
};

TEST_F(JourneyScreensTest, AFirstVisitBuildsTheTrackAtTheCurrentLevelAndStoresItWithoutAnimating) {
    // With the sentinel there is no earlier level to count up from, so the show goes straight to
    // index 3 and stores it.
    SetState(JourneyState::LastViewedSentinelUnseen);
    SetLevel(3);
    JourneyViewController* track = ShowTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsViewInitialized());
    EXPECT_EQ(State().LastViewedLevelIndex, 3);
    EXPECT_FALSE(track->IsAnimating());
    EXPECT_EQ(LevelText(*track), "4");
    ASSERT_EQ(track->Cards().size(), 6u) << "three rewards and three themes";
    // Ascending level order, each card above the one before.
    for (std::size_t i = 1; i < track->FrameItems().size(); ++i)
        EXPECT_GT(track->FrameItems()[i].PosY, track->FrameItems()[i - 1].End());
    EXPECT_GT(track->IslandCount(), 0);
    // Reward cards at or below the level are lit; the one above is not.
    int lit = 0;
    // At level index 3 the rewards at 2 and 3 are reached and the one at 6 is not, hence two lit
    // masks.
    for (const auto& card : track->Cards())
        if (auto* reward = card.reward.GetOrNull()) lit += reward->ActivationMask()->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 2);
}

TEST_F(JourneyScreensTest, AnAnimationCountsTheLevelTextUpAndEndsOnTheTargetLevel) {
    SetState(4, 4);
    SetLevel(10);
    JourneyViewController* track = ShowTrack();
    ASSERT_NE(track, nullptr);
    std::vector<std::string> shown{LevelText(*track)};
    ASSERT_TRUE(track->IsAnimating()) << "a show below the current level animates";
    EXPECT_FALSE(track->ScrollFrame()->IsListeningScrollRect()) << "no user scrolling meanwhile";
    // The cap of 600 frames keeps an animation that never ends from hanging the test; the check
    // after the loop then fails instead. A text is stored only when it changes, so the later
    // comparison can demand strict growth.
    for (int frame = 0; frame < 600 && track->IsAnimating(); ++frame) {
        RunFrames(1);
        if (LevelText(*track) != shown.back()) shown.push_back(LevelText(*track));
    }
    EXPECT_FALSE(track->IsAnimating());
    EXPECT_EQ(shown.front(), "5");
    EXPECT_EQ(shown.back(), "11");
    // Compared as numbers, since as strings "10" would sort before "9".
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
    EXPECT_EQ(State().LastViewedLevelIndex, 10);
    EXPECT_TRUE(track->ScrollFrame()->IsListeningScrollRect());
}

TEST_F(JourneyScreensTest, AReEnteredAnimationIsRefusedAndHidingTheTrackCompletesTheRunningOne) {
    SetState(0);
    SetLevel(6);
    JourneyViewController* track = ShowTrack();
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->IsAnimating());
    // The show has already started the run from 0 to 6, so this call must return a finished task
    // at once; a caller awaiting it would not be held up by the running animation.
    auto refused = track->Animate(0, 6);
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_EQ(LogLines("Animate(0->6) re-entry blocked \u2014 previous tween still in flight.").size(), 1u);
    // A different range is turned away too: what counts is that an animation is in flight, not
    // which levels it covers.
    auto running = track->Animate(1, 2);
    EXPECT_TRUE(running.IsCompleted()) << "refused as well";
    UIAdmin::Show<ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController>();
    RunFrames(30);
    EXPECT_FALSE(track->IsAnimating()) << "the guard is cleared by the hide";
}

TEST_F(JourneyScreensTest, AnAnimationEndingOnARewardCardLightsIt) {
    // Last viewed 1 and current 2 give a run of a single level that stops exactly on a reward. The
    // cards stand at 0, 1, 2, 3, 4 and 6, so that reward is at place 2.
    SetState(1, 1);
    SetLevel(2);
    JourneyViewController* track = ShowTrack();
    ASSERT_NE(track, nullptr);
    auto* reward = track->Cards()[2].reward.GetOrNull();
    ASSERT_NE(reward, nullptr) << "the third card is the reward at level index 2";
    EXPECT_FALSE(reward->ActivationMask()->GetGameObject()->ActiveSelf());
    RunFramesUntil([&] { return !track->IsAnimating(); });
    EXPECT_TRUE(reward->ActivationMask()->GetGameObject()->ActiveSelf());
    for (const auto& icon : reward->IconGroup()->Icons()) EXPECT_TRUE(FindBelow(icon->GetGameObject(), "Check")->ActiveSelf());
}

TEST_F(JourneyScreensTest, TheUseButtonShowsOnlyForUnlockedUnselectedThemesOutsideTheArena) {
    struct Case {
        const char* name;
        bool arena;
        std::vector<bool> shown;
    };
    // At level 3 theme 0 is in use, theme 1 is unlocked and free, and theme 4 is still locked, so
    // only the middle button shows. With the arena active that one is hidden as well.
    const std::vector<Case> cases = {{"selected theme 0, level 3", false, {false, true, false}},
                                     {"the arena running", true, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().EliteRoundsState.Edit([&c](auto& state) { state.IsActive = c.arena; });
        SetState(3, 0);
        SetLevel(3);
        JourneyViewController* track = ShowTrack();
        ASSERT_NE(track, nullptr);
        const auto themes = Themes(*track);
        ASSERT_EQ(themes.size(), 3u);
        for (std::size_t i = 0; i < themes.size(); ++i) {
            // Selection is applied again in each case, after the arena flag has changed, so the
            // button is checked against the current flag even if the track was already visible.
            themes[i]->SetSelected(themes[i]->GetLevelIndex() == 0);
            EXPECT_EQ(themes[i]->UseButton()->GetGameObject()->ActiveSelf(), c.shown[i]) << i;
        }
    }
}

TEST_F(JourneyScreensTest, TheRangeTextsAndTheThemeChoiceReport) {
    SetState(4, 0);
    SetLevel(4);
    JourneyViewController* track = ShowTrack();
    ASSERT_NE(track, nullptr);
    const auto themes = Themes(*track);
    ASSERT_EQ(themes.size(), 3u);
    using Kivo::Systems::Localization::LocalizationAdmin;
    // A theme's range ends one level before the next theme begins: theme 1 covers indices 1 to 3,
    // shown as 2 to 4. The last theme has no successor and uses the open text.
    EXPECT_EQ(themes[0]->LevelsText()->GetText(), LocalizationAdmin::Get("theme_levels_range", {{"from", 1}, {"to", 1}}));
    EXPECT_EQ(themes[1]->LevelsText()->GetText(), LocalizationAdmin::Get("theme_levels_range", {{"from", 2}, {"to", 4}}));
    EXPECT_EQ(themes[2]->LevelsText()->GetText(), LocalizationAdmin::Get("theme_levels_open", {{"from", 5}}));
    // The literal checks that the key really resolves; if the lookup handed back the same fallback
    // on both sides, the comparison above would still pass.
    EXPECT_EQ(themes[2]->LevelsText()->GetText(), "Levels 5+");

    themes[2]->UseButton()->Clicked.Invoke();
    EXPECT_EQ(State().SelectedThemeLevelIndex, 4);
    EXPECT_FALSE(themes[2]->UseButton()->GetGameObject()->ActiveSelf()) << "now the selected one";
    EXPECT_TRUE(themes[0]->UseButton()->GetGameObject()->ActiveSelf());
    const auto events = AnalyticsEvents("journey_theme_select");
    ASSERT_EQ(events.size(), 1u);
    // The button is hidden by now, so the handler is called directly to choose the same theme
    // twice.
    track->OnThemeUseClicked(4);
    EXPECT_EQ(AnalyticsEvents("journey_theme_select").size(), 1u) << "the selected theme again sends nothing";
}

TEST_F(JourneyScreensTest, ThePopupWithoutAPictureHidesWithoutSelecting) {
    SetState(4, 0);
    SetLevel(4);
    ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeUnlockViewData data;
    // ThemeLevelIndex counts from 0 and FromLevel from 1, so 4 and 5 name the same level. No
    // picture is set.
    data.ThemeLevelIndex = 4;
    data.FromLevel = 5;
    UIAdmin::Show<JourneyThemeUnlockViewController>(data);
    RunFramesUntil([] { return UIAdmin::IsVisible<JourneyThemeUnlockViewController>(); });
    auto* popup = UIAdmin::GetVisible<JourneyThemeUnlockViewController>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CompletionSource(), nullptr);
    // The task is taken before the tap because hiding clears the completion source; afterwards
    // only this copy can show that a waiting caller was released.
    auto done = popup->CompletionSource()->Task();
    RunFrames(40);
    Platform::UI::PointerEventData tap;
    popup->OnPointerClick(tap);
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<JourneyThemeUnlockViewController>());
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(popup->CompletionSource(), nullptr);
    EXPECT_EQ(State().SelectedThemeLevelIndex, 0);
}

}  // namespace JourneyScreensTests
