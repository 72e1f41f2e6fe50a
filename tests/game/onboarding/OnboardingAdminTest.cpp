/*
 * Plays sessions of level 1 with journalling tutorials placed in the config's slots, and checks
 * which ran, in what order, which onboarding events went out and whether the gameplay screen takes
 * input again. A test fills the slots before StartLevel1At, moves time on with RunSeconds and then
 * reads the journal that its tutorials share. Immediate tutorials begin by themselves after a
 * pause, while deferred ones wait for OnItemCollected, which the tests invoke by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TutorialSessionTest.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace TutorialTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Onboarding::CollectItemTutorial;
using ZuvodoRazidav::Onboarding::InGameTutorial;
using ZuvodoRazidav::Onboarding::OnboardingAdmin;
using ZuvodoRazidav::Onboarding::ZoomTutorial;

class OnboardingAdminTest : public TutorialSessionTest {
protected:
    // Clearing after the base set-up leaves the slots empty, so a tutorial seen in the journal was
    // placed by the test itself. The empty-slot test relies on this for ItemCollectTutorial and
    // MoveTutorial, which it never fills.
    void SetUp() override {
        TutorialSessionTest::SetUp();
        ClearSlots();
    }
    // Tutorials made here all write through the same pointer to the fixture's journal, which is
    // what lets one ElementsAre check the order between them and not just within each.
    template <typename Base>
    std::shared_ptr<JournalTutorial<Base>> Make(std::string name, int levelIndex) {
        return std::make_shared<JournalTutorial<Base>>(std::move(name), levelIndex, &journal);
    }
    // A disabled raycaster keeps presses from reaching the screen. A session without a screen also
    // counts as not interactable, so a false result alone does not prove that a screen exists.
    static bool Interactable(GameSession* session) {
        auto* screen = session->GameplayViewController();
        return screen && screen->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();
    }
};

TEST_F(OnboardingAdminTest, ImmediateTutorialsRunInSlotOrderEachAfterItsPauseBetweenItsEvents) {
    Config().ItemCollectTutorial_ = Make<CollectItemTutorial>("First", 3);
    Config().ZoomTutorial_ = Make<ZoomTutorial>("Zoom", 3);
    Config().ItemCollectSecondTutorial_ = Make<CollectItemTutorial>("Second", 3);
    // An empty slot alongside the filled ones must not keep them from running.
    Config().MoveTutorial_ = nullptr;
    GameSession* session = StartLevel1At(3);
    EXPECT_FALSE(Interactable(session));

    // The 400 ms pause: taps and the camera off, nothing run yet.
    RunSeconds(0.3);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(session->InputController()->IsActive());
    EXPECT_FALSE(session->CameraController()->IsActive());
    RunSeconds(0.2);
    // 0.3 s and 0.2 s add up to 0.5 s, just past the 0.4 s pause, so the first tutorial has begun
    // but has not ended.
    EXPECT_THAT(journal, ElementsAre("First runs, taps on"));
    EXPECT_TRUE(session->CameraController()->IsActive());

    // Long enough for the rest of the first run and for the pauses and runs of the other two.
    RunSeconds(3);
    EXPECT_THAT(journal, ElementsAre("First runs, taps on", "First ends", "Zoom runs, taps on", "Zoom ends",
                                     "Second runs, taps on", "Second ends"));
    EXPECT_THAT(OnboardingEvents(), ElementsAre("First start", "First end", "Zoom start", "Zoom end", "Second start",
                                                "Second end"));
    EXPECT_TRUE(Interactable(session));
}

TEST_F(OnboardingAdminTest, ALevelWithoutTutorialsStillMakesTheBackgroundAndGivesTheScreenBack) {
    // The tutorial is for level index 5 and the session starts at 3, so the slot is filled but
    // does not apply.
    Config().ItemCollectTutorial_ = Make<CollectItemTutorial>("First", 5);
    GameSession* session = StartLevel1At(3);
    RunSeconds(1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(OnboardingEvents(), IsEmpty());
    EXPECT_TRUE(Interactable(session));
    auto* background = OnboardingAdmin::Background();
    ASSERT_NE(background, nullptr);
    // The parent is the UI admin's canvas and not the gameplay screen, so the background is not
    // tied to one session's screen.
    EXPECT_EQ(background->GetTransform()->Parent(), Kivo::Systems::UISystem::UIAdmin::Canvas()->GetTransform());
    EXPECT_FALSE(background->IsVisible());
    // Made once: the next session finds the same one, until it is destroyed.
    StartLevel1At(3);
    EXPECT_EQ(OnboardingAdmin::Background(), background);
}

// A slot without its asset used to fail the run after the screen was made non-interactable.
TEST_F(OnboardingAdminTest, AnEmptySlotIsLoggedAndSkippedAndTheScreenComesBack) {
    Config().ZoomTutorial_ = Make<ZoomTutorial>("Zoom", 3);
    GameSession* session = StartLevel1At(3);
    RunSeconds(2);
    EXPECT_THAT(journal, ElementsAre("Zoom runs, taps on", "Zoom ends"));
    // Exactly one line per empty slot is expected, each naming its slot, while the filled Zoom
    // slot still runs.
    EXPECT_EQ(ErrorsContaining("OnboardingAdmin: the tutorial slot ItemCollectTutorial is empty; skipping it."), 1u);
    EXPECT_EQ(ErrorsContaining("OnboardingAdmin: the tutorial slot MoveTutorial is empty; skipping it."), 1u);
    EXPECT_TRUE(Interactable(session));
}

// The compass needs one collect and the hint two, the reverse of their slot order, so starting
// whichever is ready first would put the compass ahead and fail the test.
TEST_F(OnboardingAdminTest, DeferredTutorialsFireOnceEachAndStrictlyInSlotOrder) {
    auto hint = Make<InGameTutorial>("Hint", 3);
    hint->deferred = true;
    hint->readyAtCollect = 2;
    auto compass = Make<InGameTutorial>("Compass", 3);
    compass->deferred = true;
    compass->readyAtCollect = 1;
    Config().HintTutorial_ = hint;
    Config().CompassTutorial_ = compass;
    GameSession* session = StartLevel1At(3);
    RunSeconds(1);
    EXPECT_THAT(journal, IsEmpty());

    session->OnItemCollected.Invoke(1);  // the compass is ready, but the hint comes first
    RunSeconds(1);
    EXPECT_THAT(journal, IsEmpty());
    // Now the hint is ready too and can start; the compass, ready since the first collect, still
    // has to wait until the hint has ended.
    session->OnItemCollected.Invoke(2);
    RunSeconds(0.3);
    EXPECT_THAT(journal, IsEmpty()) << "the pause before the hint";
    EXPECT_FALSE(Interactable(session));
    RunSeconds(0.3);
    session->OnItemCollected.Invoke(3);  // while the hint runs: neither starts again
    RunSeconds(2);
    EXPECT_THAT(journal, ElementsAre("Hint runs, taps on", "Hint ends", "Compass runs, taps on", "Compass ends"));
    EXPECT_THAT(OnboardingEvents(), ElementsAre("Hint start", "Hint end", "Compass start", "Compass end"));
    EXPECT_TRUE(Interactable(session));
}

TEST_F(OnboardingAdminTest, ASessionEndingWhileADeferredTutorialRunsHidesTheBackgroundAndGivesTheScreenBack) {
    auto hint = Make<InGameTutorial>("Hint", 3);
    hint->deferred = true;
    // Far longer than the 4.5 s this test plays, so the hint cannot end by itself and what follows
    // comes from the cancellation.
    hint->seconds = 30;
    hint->showsBackground = true;
    Config().HintTutorial_ = hint;
    GameSession* session = StartLevel1At(3);
    RunSeconds(0.5);
    // readyAtCollect keeps its default here, and one collect is enough to start the hint.
    session->OnItemCollected.Invoke(1);
    RunSeconds(2);
    ASSERT_THAT(journal, ElementsAre("Hint runs, taps on"));
    ASSERT_TRUE(OnboardingAdmin::Background()->IsVisible());
    EXPECT_FALSE(Interactable(session));

    // Cancelling skips the end entry and the end event, so the start event stays without a
    // partner. Hiding the background and enabling the raycaster must therefore not depend on the
    // tutorial reaching its normal end.
    session->CancelCts();
    RunSeconds(2);
    EXPECT_THAT(journal, ElementsAre("Hint runs, taps on")) << "cancelled, not ended";
    EXPECT_THAT(OnboardingEvents(), ElementsAre("Hint start"));
    EXPECT_FALSE(OnboardingAdmin::Background()->IsVisible());
    EXPECT_TRUE(Interactable(session));
}

}  // namespace
}  // namespace TutorialTests
