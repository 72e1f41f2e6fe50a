/*
 * Checks that presses are refused according to the state of the UI admin's screens: a blocking
 * area on the top screen, a shown popup or a running transition. The fixture starts the input
 * system on top of the UI fixture and counts both input events. A refused press leaves FrameInput
 * as it was and raises AnyInteraction once per frame, and a finger that stays down is tested again
 * each frame until it is accepted as a new press.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"

namespace InputTesting {
namespace {

using namespace UITesting;

// The UI admin's screens in front of the game world, without an event system: refusals here come
// from the stack alone.
class InputUIRefusalTest : public UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        ResetInput();
        InputLayer::Initialize();
        InputAdmin::Initialize(1.0f);
        InputAdmin::DidClick.Add([this] { ++clicks; });
        // Both handlers capture the fixture, so they must not be raised once it is gone. TearDown
        // resets the input before the UI fixture is taken down.
        InputAdmin::AnyInteraction.Add([this] { ++interactions; });
    }
    void TearDown() override {
        ResetInput();
        UIAdminTest::TearDown();
    }

    InputState Frame() {
        // One tick runs a whole frame, so the record returned is the one written for that frame.
        Tick();
        return InputAdmin::FrameInput();
    }

    // Home with a blocking rectangle over (0, 0)-(300, 300).
    void InitializeWithBlocker() {
        InitializeAdmin({ScreenTemplate<HomeViewController>("Home", 0, [](Platform::GameObject& root,
                                                                          HomeViewController& vc) {
                             // Tests press inside this square at (100, 100) and outside it at
                             // (400, 400) or (600, 600).
                             Platform::GameObject* blocker = UiTests::MakeBox("Blocker", &root, {0, 0, 300, 300});
                             vc.SetInputBlockers({Platform::Ref<Platform::RectTransform>(UiTests::RectOf(blocker))});
                         }),
                         ScreenTemplate<PopupViewController>("Popup", 1.0f)});
        Tick();
        UIAdmin::Show<HomeViewController>();
    }

    // Holds a press through frames while the UI refuses it; the frame it is accepted in.
    int HoldUntilAccepted(int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            const int before = interactions;
            // The finger must already be down. Each pass gives the held press one more chance; the
            // result is the 1-based frame of acceptance, or -1 when maxFrames pass without one, so
            // callers test for a value above 0.
            const InputState state = Frame();
            if (state.IsDown()) {
                EXPECT_TRUE(state.DidDown());
                return frame;
            }
            EXPECT_EQ(interactions, before + 1) << "every refused frame raises AnyInteraction";
        }
        return -1;
    }

    int clicks = 0;
    int interactions = 0;
};

TEST_F(InputUIRefusalTest, APressOnABlockingAreaOfTheTopScreenIsRefused) {
    InitializeWithBlocker();
    InputInjection::PressFinger(0, {100, 100});
    // Taken after the injection but before a frame has run, so it is the record that the refused
    // press must leave alone.
    const InputState before = InputAdmin::FrameInput();
    EXPECT_EQ(Frame(), before);
    EXPECT_EQ(Frame(), before);
    EXPECT_EQ(interactions, 2);
    InputInjection::ReleaseFinger(0);
    EXPECT_EQ(Frame(), before);
    EXPECT_EQ(clicks, 0);

    InputInjection::PressFinger(0, {600, 600});
    EXPECT_TRUE(Frame().DidDown()) << "off the blocker";
    // Still 2: an accepted press does not raise AnyInteraction.
    EXPECT_EQ(interactions, 2);
}

TEST_F(InputUIRefusalTest, APressSlidingOffABlockerStartsWhereItLeftIt) {
    InitializeWithBlocker();
    InputInjection::PressFinger(0, {100, 100});
    Frame();
    InputInjection::MoveFinger(0, {400, 400});
    const InputState accepted = Frame();
    EXPECT_TRUE(accepted.DidDown());
    EXPECT_EQ(accepted.DragStartPosition(), (Vector2{400, 400}));
    EXPECT_FLOAT_EQ(accepted.InputStartTime(), static_cast<float>(Platform::Time::CurrentTime()));
    EXPECT_EQ(interactions, 1);
}

TEST_F(InputUIRefusalTest, APressIsRefusedWhileAPopupIsShownAndUntilItsHideTransitionEnds) {
    InitializeStandardAdmin();
    auto* home = UIAdmin::Show<HomeViewController>();
    auto* popup = UIAdmin::Show<PopupViewController>();
    // Lets the show transition finish. The refusals that follow then come from the popup itself,
    // not from a busy admin, as the two assertions confirm.
    Tick(6);
    ASSERT_TRUE(UIAdmin::IsPopupActive());
    ASSERT_FALSE(UIAdmin::IsBusy());

    InputInjection::PressFinger(0, {540, 960});
    EXPECT_FALSE(Frame().IsDown());
    EXPECT_FALSE(Frame().IsDown());
    EXPECT_EQ(interactions, 2);

    UIAdmin::Hide(popup);
    EXPECT_TRUE(UIAdmin::IsBusy());
    // The finger has been down since before the hide, so no new touch is needed: the held one is
    // accepted as soon as the transition is over. By then the popup has left the stack.
    EXPECT_GT(HoldUntilAccepted(20), 0);
    EXPECT_FALSE(UIAdmin::IsPopupActive());
    EXPECT_EQ(UIAdmin::ViewControllers(), std::vector<ViewControllerBase*>{home});

    InputInjection::ReleaseFinger(0);
    EXPECT_TRUE(Frame().Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputUIRefusalTest, APressDuringTheShowTransitionOfAPopupIsRefused) {
    InitializeStandardAdmin();
    UIAdmin::Show<HomeViewController>();
    InputInjection::PressFinger(0, {540, 960});
    // The same point is accepted with Home alone, which shows that the later refusal comes from
    // the popup's transition and not from the position.
    EXPECT_TRUE(Frame().DidDown()) << "one screen, no transition";
    InputInjection::ReleaseFinger(0);
    RunFrames(2);

    UIAdmin::Show<PopupViewController>();
    ASSERT_TRUE(UIAdmin::IsBusy());
    InputInjection::PressFinger(0, {540, 960});
    EXPECT_FALSE(Frame().IsDown());
    // Still busy after the frame, so the refusal fell within the transition rather than after it.
    EXPECT_TRUE(UIAdmin::IsBusy());
    EXPECT_EQ(interactions, 1);
}

}  // namespace
}  // namespace InputTesting
