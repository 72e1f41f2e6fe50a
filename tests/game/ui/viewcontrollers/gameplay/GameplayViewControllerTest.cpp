// The gameplay screen over a real session of the generated level 1, on the real screen stack.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "sdk/core/tools/OstSafeAreaAdjuster.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;

// Depth-first search by exact name that tests the root itself before its children. With duplicate
// names the first match in child order wins, and a name that is nowhere in the tree gives null.
Platform::GameObject* Find(Platform::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (Platform::Transform* child : root->GetTransform()->Children())
        if (Platform::GameObject* found = Find(child->GetGameObject(), name)) return found;
    return nullptr;
}

class GameplayViewControllerTest : public GameTests::SessionTest {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // The level number is written once the game has started and before a test calls Start(), so
    // the session created there already finds it.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        Data().CurrentLevel.SetValue(3);  // past the initial levels and their tutorials
    }

    // Fills in session and screen, which the helpers below read without a check, so it has to run
    // before them. A second call points both at the new level, and anything a test took from the
    // old screen stays with that screen.
    GameplayViewController* Start() {
        session = StartSession(Level01());
        RunFrames(60);  // the start-up zoom and the slides in settle
        screen = session->GameplayViewController();
        return screen;
    }
    // EXPECT_NE records a missing part but does not stop the test, so null still reaches the
    // caller. Tests that go on to use a doubtful part assert on it themselves.
    Platform::GameObject* Part(const std::string& name) const {
        Platform::GameObject* found = Find(screen->GetGameObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Platform::Transform* Counter() const { return screen->CoinCountView()->GetTransform(); }
    float CounterAlpha() const { return screen->CoinCountView()->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>()->Alpha(); }
    // Taps reach the screen through its raycaster, so switching that component off blocks every
    // button on it at once. That is what this reads, not the state of a single button.
    bool Interactable() const { return screen->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled(); }
    // Seconds of frames at 60 per second.
    void Seconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Frame)), Frame); }
    // The hint and compass buttons are the two that leave and return together with the item bar,
    // so the toggle test checks them as a pair.
    std::vector<EnterScreenViewControllerChild*> SkillButtonSlides() const {
        return {Part("HintButton")->GetComponent<EnterScreenViewControllerChild>(),
                Part("CompassButton")->GetComponent<EnterScreenViewControllerChild>()};
    }

    // Both pointers are borrowed and stay null until Start() has run.
    GameSession* session = nullptr;
    GameplayViewController* screen = nullptr;
};

TEST_F(GameplayViewControllerTest, ShowingTheScreenBuildsTheBarAndPutsEachPartInPlace) {
    // Only the hint is unlocked, and before the screen is built, so two buttons reading the same
    // stored state would fail one of the two checks below.
    ZuvodoRazidav::InGame::Skill::SkillStateExtensions::UnlockSkill(Data().HintState);
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(screen->HintButton()->IsUnlocked()) << "each button on its own stored state";
    EXPECT_FALSE(screen->CompassButton()->IsUnlocked());
    ZuvodoRazidav::InGame::ItemBar::ItemBar* bar = screen->ItemBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TotalCollectables(), 6);
    for (const auto& item : session->Items()) EXPECT_NE(bar->GetCardForItem(item.ItemData()), nullptr);
    EXPECT_FALSE(bar->IsHidden());

    EXPECT_NE(Part("SafeArea")->GetComponent<Velmo::Ostrel::Tools::OstSafeAreaAdjuster>(), nullptr);
    EXPECT_FALSE(screen->EliteRoundsTimer()->GetGameObject()->ActiveSelf()) << "the arena does not run";
    EXPECT_FALSE(screen->MushroomInGameInfoView()->GetGameObject()->ActiveSelf()) << "the mushroom event does not run";
    EXPECT_EQ(screen->HintButtonTransform(), Part("HintButton")->GetTransform());

    // The coin counter waits just beyond the left edge: its right edge on the screen's.
    EXPECT_EQ(Counter()->LocalPosition().x, screen->CoinOutPosition().x);
    EXPECT_EQ(screen->CoinOutPosition().y, screen->CoinInPosition().y);
    EXPECT_LT(screen->CoinOutPosition().x, screen->CoinInPosition().x);
    // Corner 0 is the lower left and corner 2 the upper right, so corners[2].x is the counter's
    // right edge. Screen x starts at 0 on the left, which puts a counter waiting just outside at a
    // right edge of 0.
    const auto corners = static_cast<Platform::RectTransform*>(Counter())->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 0, 0.5f);

    // Every enter-screen child has slid home.
    for (const char* name : {"HomeButton", "SettingsButton", "HintButton", "CompassButton"}) {
        auto* slide = Part(name)->GetComponent<EnterScreenViewControllerChild>();
        ASSERT_NE(slide, nullptr) << name;
        // Exact equality is meant: a finished slide has to rest on its target, not merely close to
        // it.
        EXPECT_EQ(Part(name)->GetTransform()->LocalPosition().x, slide->InPosition().x) << name;
    }
}

// One asset of each skill, read from the shipped skill assets, serves the screen of every level.
TEST_F(GameplayViewControllerTest, EveryScreenRunsTheOneShippedAssetOfEachSkill) {
    ASSERT_NE(Start(), nullptr);
    // These are held past the second Start() below, so the comparison there is of identity: both
    // screens must hand out the same object, not two equal ones.
    const auto hint = screen->HintButton()->SkillEffect_;
    const auto compass = screen->CompassButton()->SkillEffect_;
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(compass, nullptr);
    EXPECT_FALSE(hint->DisableInteraction()) << "the hint takes taps from everything but its item itself";
    EXPECT_TRUE(hint->DisableCameraControl());
    EXPECT_FALSE(compass->DisableInteraction());
    EXPECT_FALSE(compass->DisableCameraControl());
    for (const auto& skill : {hint, compass}) {
        ASSERT_NE(skill->Sfx_.Sfx, nullptr) << skill->Name();
        EXPECT_FALSE(skill->Sfx_.Sfx->SoundVariations().empty()) << skill->Name();
    }
    EXPECT_EQ(compass->Duration(), 10);

    ASSERT_NE(Start(), nullptr) << "the next level's screen";
    EXPECT_EQ(screen->HintButton()->SkillEffect_, hint);
    EXPECT_EQ(screen->CompassButton()->SkillEffect_, compass);
}

TEST_F(GameplayViewControllerTest, WithTheCoinSystemOffTheCounterStaysWhereTheLayoutPutsIt) {
    // The switch is set before Start() because the counter's positions are dealt with while the
    // screen is being shown. Setting it later would find the counter already moved out.
    Game::Config()->EconomyConfig()->CoinSystemDisabled_ = true;
    Start();
    const Platform::Vector2 placed = static_cast<Platform::RectTransform*>(Counter())->AnchoredPosition();
    EXPECT_EQ(placed.x, 40);
    EXPECT_EQ(placed.y, -200);
    EXPECT_EQ(screen->CoinOutPosition().x, 0) << "never captured";
}

TEST_F(GameplayViewControllerTest, TheArenaTimerRunsWhileTheArenaAndItsLeaderboardDoAndTheMushroomPanelCounts) {
    // auto makes arena a copy, so the three flags reach the stored data only through SetValue.
    // That happens before Start(), so the screen finds the arena running when it is shown.
    auto arena = Data().EliteRoundsState.Value();
    arena.IsActive = true;
    arena.LeaderboardIsActive = true;
    arena.InGameEndOnboardingComplete = true;  // the timer's tutorial is done: its clock starts by itself
    Data().EliteRoundsState.SetValue(arena);
    Start();
    ZuvodoRazidav::Meta::EliteRounds::EliteRoundsTimerView* timer = screen->EliteRoundsTimer();
    EXPECT_TRUE(timer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->LevelName(), session->LevelData()->Name());
    EXPECT_EQ(timer->CollectibleCount(), 6);
    Seconds(65);
    const auto* text = timer->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    // The expected text is built from the session's own clock, so the test need not know how much
    // of the start-up counts towards it. Whole seconds are cut, not rounded, and padded to two
    // digits: 65.9 reads 1:05.
    EXPECT_EQ(text->GetText(), fmt::format("{0}:{1:02}", static_cast<int>(session->GetCurrentElapsedTime()) / 60,
                                           static_cast<int>(session->GetCurrentElapsedTime()) % 60));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It accepts 1:00 to 1:09 and guards against both sides of the check above being stuck at
    // zero.
    EXPECT_EQ(text->GetText().rfind("1:0", 0), 0u) << "past a minute";

    screen->OnMushroomCollected();
    screen->OnMushroomCollected();
    EXPECT_EQ(screen->MushroomInGameInfoView()->FoundCount(), 2);

    // The timer was fetched while the session lived. One frame after the session is destroyed
    // gives it the chance to notice and stop.
    GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(1);
    EXPECT_FALSE(timer->IsRunning()) << "a clock that is no longer the session's is let go";
}

TEST_F(GameplayViewControllerTest, TheToggleSlidesTheBarAwayLowersTheMarginByItsTravelAndIgnoresPressesMeanwhile) {
    Start();
    ZuvodoRazidav::InGame::ItemBar::ItemBar* bar = screen->ItemBar();
    ZuvodoRazidav::InGame::InGameCamera::CameraController* camera = session->CameraController();
    // Taken before the first press, as the baseline for both directions. The last margin check
    // compares with this value again, so a travel that was subtracted but not given back would
    // show.
    const float margin = camera->BottomMarginInPixels();
    auto* toggle = screen->ItemBarToggleButton();

    toggle->Press();
    // Checked with no frame in between: the press itself has to raise the flag, lock the button
    // and stop the camera, or a second tap in the same frame could slip through.
    EXPECT_TRUE(screen->IsTogglingItemBar());
    EXPECT_FALSE(toggle->IsInteractable());
    EXPECT_FALSE(camera->IsActive()) << "no camera control during the slide";
    // The disabled button would swallow the press on its own. Enabling it by force sends the press
    // through to the screen, so what is tested is the screen's own check for a slide in progress.
    // The button is then locked again, as the slide had left it.
    toggle->SetInteractable(true);  // a press that gets through anyway changes nothing
    toggle->Press();
    toggle->SetInteractable(false);
    Seconds(1);
    // A second accepted press would have turned the bar round, leaving it shown or still moving
    // after this second.
    EXPECT_TRUE(bar->IsHidden()) << "one slide only";
    EXPECT_FALSE(screen->IsTogglingItemBar());
    EXPECT_TRUE(toggle->IsInteractable());
    EXPECT_TRUE(camera->IsActive());
    EXPECT_GT(bar->GetToggleHeightDelta(), 0);
    // The margin is the room the camera keeps free at the bottom, so it shrinks by just the height
    // the bar gave up.
    EXPECT_NEAR(camera->BottomMarginInPixels(), margin - bar->GetToggleHeightDelta(), 1e-3f);
    for (EnterScreenViewControllerChild* slide : SkillButtonSlides())
        EXPECT_EQ(slide->GetTransform()->LocalPosition().x, slide->OutPosition().x) << "the skill buttons go with the bar";

    toggle->Press();
    Seconds(1);
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_NEAR(camera->BottomMarginInPixels(), margin, 1e-3f) << "the margins recalculated after the slide back";
    for (EnterScreenViewControllerChild* slide : SkillButtonSlides())
        EXPECT_EQ(slide->GetTransform()->LocalPosition().x, slide->InPosition().x);
}

TEST_F(GameplayViewControllerTest, ACoinPurchaseSlidesTheCounterInForTwoSecondsAndASecondOneRestartsIt) {
    Start();
    // The count is stored before the purchase event, so the counter must already read 40 at the
    // moment it first appears.
    Data().CoinCount.SetValue(40);
    const float in = screen->CoinInPosition().x, out = screen->CoinOutPosition().x;
    const auto counterX = [this] { return Counter()->LocalPosition().x; };

    // The event is raised directly, without a real purchase, so only the feedback runs. No frame
    // has passed at the checks that follow: the counter must be at its outer place and transparent
    // by the time the call returns.
    screen->HintButton()->OnSkillPurchasedWithCoin.Invoke();
    EXPECT_EQ(counterX(), out);
    EXPECT_EQ(CounterAlpha(), 0);
    EXPECT_EQ(screen->CoinCountView()->GetGameObject()->GetComponentInChildren<Kivo::Core::Tools::CompositeRichText>()->GetText(),
              "40");
    Seconds(0.5);  // slide and fade in done
    EXPECT_EQ(counterX(), in);
    EXPECT_EQ(CounterAlpha(), 1);
    // Half a second and this one make 1.5 seconds, so the counter is resting in place when the
    // second purchase arrives. The jump back to the outer position therefore has to come from the
    // restart and not from the first slide out.
    Seconds(1.0);  // 1.5 s in: a second purchase snaps it back out and starts again
    screen->CompassButton()->OnSkillPurchasedWithCoin.Invoke();
    EXPECT_EQ(counterX(), out);
    EXPECT_EQ(CounterAlpha(), 0);
    // This is 3.7 seconds after the first purchase but only 2.2 after the second. If the first
    // feedback were left running, its slide out would pull the counter away before this check.
    Seconds(2.2);  // in again and staying: the first feedback would have left by now
    EXPECT_EQ(counterX(), in);
    EXPECT_EQ(CounterAlpha(), 1);
    // The two waits add up to 2.8 seconds since the second purchase, which covers the slide in,
    // the two seconds of rest and the slide out.
    Seconds(0.6);  // 2.8 s after the second purchase: out
    EXPECT_EQ(counterX(), out);
    EXPECT_EQ(CounterAlpha(), 0);
}

TEST_F(GameplayViewControllerTest, HomeUnloadsTheLevelAndSettingsShowsItsPopup) {
    Start();
    screen->SettingsButton()->Press();
    RunFrames(60);
    EXPECT_TRUE(UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController>());
    // The popup is closed and given a second to go, so the home button is pressed on the gameplay
    // screen with nothing above it.
    UIAdmin::Hide<ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController>();
    RunFrames(60);

    screen->HomeButton()->Press();
    // Read before any frame runs: the press itself has to shut out further taps, since the screen
    // stays up while the level unloads.
    EXPECT_FALSE(Interactable());
    // How many frames the unloading takes is not fixed, so the loop polls for the main menu and
    // gives up after 300. The expectation after it tells arrival from running out of tries.
    for (int i = 0; i < 300 && !UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>(); ++i)
        RunFramesSettled(1);
    EXPECT_TRUE(UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>());
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
}

TEST_F(GameplayViewControllerTest, ACollectFliesACopyIntoItsCardAndAKindWithoutACardCallsBackAtOnce) {
    Start();
    const auto& star = session->Items()[0];
    ZuvodoRazidav::InGame::ItemBar::ItemCard* card = screen->ItemBar()->GetCardForItem(star.ItemData());
    ASSERT_NE(card, nullptr);
    int landed = 0;
    // The callback captures landed by reference, which holds because every frame that can call it
    // runs inside this test. Right after the call it must not have run yet, since the copy has
    // still to fly.
    screen->OnItemCollect(star, [&] { ++landed; });
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(Platform::FindObjectsOfType<ZuvodoRazidav::InGame::ItemBar::FakeItemObject>().size(), 1u) << "one copy flies";
    // Three seconds are more than the flight needs. The count must then be exactly 1, so a
    // callback that ran twice would fail as well.
    Seconds(3);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(screen->ItemBar()->CollectedCount(), 1) << "the card was told before the callback";
    EXPECT_TRUE(Platform::FindObjectsOfType<ZuvodoRazidav::InGame::ItemBar::FakeItemObject>().empty());

    // Fault: without a card the callback never ran, so the session never counted the collect.
    screen->ItemBar()->Dispose();
    screen->OnItemCollect(star, [&] { ++landed; });
    EXPECT_EQ(landed, 2) << "at once";
    EXPECT_TRUE(Platform::FindObjectsOfType<ZuvodoRazidav::InGame::ItemBar::FakeItemObject>().empty()) << "nothing flies";
}

// What the player sees mid-play: each part drawn is told by the pixels of its screen rectangle,
// which change when it is hidden. With SPYGLADE_KEEP_PICTURES the frame is kept as gameplay.png.
TEST_F(GameplayViewControllerTest, TheFrameShowsTheBarTheButtonsAndAFlyingItem) {
    ZuvodoRazidav::InGame::Skill::SkillStateExtensions::UnlockSkill(Data().HintState);
    ZuvodoRazidav::InGame::Skill::SkillStateExtensions::UnlockSkill(Data().CompassState);
    Start();

    // The level loader's own overlay is not part of the picture either.
    HideStartUpOverlays();
    const auto& star = session->Items()[0];
    // The click goes through the session, as a tap on the item would, so the flying copy comes
    // from the whole collect path and not from a direct call to the screen.
    session->OnItemClick(star);
    // Twelve frames are a fifth of a second: long enough for the copy to be under way, too short
    // for it to have landed.
    RunFrames(12);  // the copy is on its way
    const auto copies = Platform::FindObjectsOfType<ZuvodoRazidav::InGame::ItemBar::FakeItemObject>();
    ASSERT_EQ(copies.size(), 1u);
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    // This one picture is the reference for every comparison below. No frame runs after it, so the
    // only thing that differs in a later picture is the part that was hidden.
    const auto frame = UITesting::RenderPicture(width, height, "gameplay.png");

    // Draws the scene again without the part and counts the pixels inside its rectangle that
    // differ from the reference. It returns that count with the rectangle's area, so the caller
    // can judge the share.
    const auto changedPixels = [&](Platform::GameObject* part) {
        const auto corners = static_cast<Platform::RectTransform*>(part->GetTransform())->GetWorldCorners();
        // The rectangle is clipped to the picture, since a part may reach past an edge and pixels
        // outside cannot be compared.
        const int x0 = std::max(0, static_cast<int>(corners[0].x)), y0 = std::max(0, static_cast<int>(corners[0].y));
        const int x1 = std::min(width, static_cast<int>(corners[2].x)), y1 = std::min(height, static_cast<int>(corners[2].y));
        part->SetActive(false);
        Platform::RenderTarget without(width, height);
        Platform::SceneRenderer::Current().Render(without);
        // The part comes back before the next one is measured. Otherwise later pictures would lack
        // several parts, and the change could not be pinned on one of them.
        part->SetActive(true);
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) changed += frame->GetPixel(x, y) == without.GetPixel(x, y) ? 0 : 1;
        // Each side is held at zero before multiplying. A part beyond a corner, with clipped sides
        // of -30 and -20, would otherwise report an area of 600 and pass as visible.
        return std::pair{changed, std::max(0, x1 - x0) * std::max(0, y1 - y0)};
    };
    for (Platform::GameObject* part : {screen->ItemBar()->GetGameObject(), Part("HomeButton"), Part("SettingsButton"),
                                       Part("ItemBarToggleButton"), screen->HintButton()->ButtonParent_.GetOrNull(),
                                       screen->CompassButton()->ButtonParent_.GetOrNull(), copies[0]->GetGameObject()}) {
        const auto [changed, area] = changedPixels(part);
        EXPECT_GT(area, 0) << part->Name() << " lies on the screen";
        // More than a quarter is enough because rounded corners, gaps and see-through areas leave
        // part of a rectangle unchanged. With an area of 1000, at least 251 pixels must differ.
        EXPECT_GT(changed, area / 4) << part->Name() << " is drawn";
    }

    // The found-of-total counter reads dark on its light plate, whatever the level's picture.
    Platform::GameObject* plate = Part("CounterPlate");
    ASSERT_NE(plate, nullptr);
    const auto corners = static_cast<Platform::RectTransform*>(plate->GetTransform())->GetWorldCorners();
    int light = 0, dark = 0;
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            const Platform::Color32 pixel = frame->GetPixel(x, y);
            // The sum runs from 0 to 765. Above 600 the channels average over 200 and the pixel
            // counts as plate; below 250 they average under 84 and it counts as figure. The
            // blended edges between them count as neither.
            const int brightness = pixel.r + pixel.g + pixel.b;
            light += brightness > 600 ? 1 : 0;
            dark += brightness < 250 ? 1 : 0;
        }
    EXPECT_GT(light, 0) << "the plate";
    EXPECT_GT(dark, 100) << "the counter's figures on it";
}

}  // namespace
