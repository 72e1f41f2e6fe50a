/*
 * Injects finger touches, steps frames and checks the InputState record that InputAdmin writes for
 * each frame. A press passes through down, hold, release and one idle frame that clears the
 * record; dragging, pinching and refusal over UI objects vary that path. Later frames depend on
 * earlier ones, so the order and number of Frame calls matter in each test. The clicks and
 * interactions counters show which events were raised along the way. Further tests cover the live
 * reads, the drag threshold typed as text, and the log and debug output.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "InputTestSupport.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"

namespace InputTesting {
namespace {

using Testing::VectorNear;

// Narrowed to float because InputStartTime is compared as a float; the comparisons then allow for
// rounding.
float Now() { return static_cast<float>(Platform::Time::CurrentTime()); }

class InputAdminTest : public InputTest {};

TEST_F(InputAdminTest, AStillTapIsAPressHoldReleaseAndOneIdleFrame) {
    EXPECT_EQ(InputAdmin::FrameInput(), InputState()) << "all zero after Initialize";
    EXPECT_EQ(Frame(), InputState()) << "idle frames write nothing before the first press";

    // Finger 3 is the only touch, so its index is 0 while its id is 3: the record must carry the
    // id.
    InputInjection::PressFinger(3, {200, 300});
    const InputState press = Frame();
    EXPECT_TRUE(press.DidDown());
    EXPECT_FALSE(press.Click());
    EXPECT_EQ(press.Position(), (Vector2{200, 300}));
    EXPECT_EQ(press.DragStartPosition(), (Vector2{200, 300}));
    EXPECT_EQ(press.DeltaPosition(), Vector2{});
    EXPECT_EQ(press.MainFingerId(), 3);
    EXPECT_EQ(press.PinchRatio(), 1.0f);
    // The start time is the time of the frame that accepted the press; the hold frame below must
    // keep it unchanged.
    EXPECT_FLOAT_EQ(press.InputStartTime(), Now());

    const InputState hold = Frame();
    EXPECT_TRUE(hold.IsDown());
    EXPECT_FALSE(hold.Changed());
    EXPECT_EQ(hold.Position(), (Vector2{200, 300}));
    EXPECT_EQ(hold.InputStartTime(), press.InputStartTime());
    EXPECT_EQ(clicks, 0);

    // The lifted finger no longer supplies a position, so the record keeps the last one for click
    // handlers, while the finger id already falls back to -1.
    InputInjection::ReleaseFinger(3);
    const InputState release = Frame();
    EXPECT_TRUE(release.Click());
    EXPECT_TRUE(release.DidUp());
    EXPECT_EQ(release.Position(), (Vector2{200, 300})) << "the last position of the press";
    EXPECT_EQ(release.MainFingerId(), -1);
    EXPECT_EQ(clicks, 1);

    // Positions are cleared one frame after the release, not in it. From then on idle frames leave
    // the record as it is.
    const InputState idle = Frame();
    EXPECT_FALSE(idle.Changed());
    EXPECT_FALSE(idle.IsDown());
    EXPECT_FALSE(idle.Click());
    EXPECT_EQ(idle.Position(), Vector2{});
    EXPECT_EQ(idle.DragStartPosition(), Vector2{});
    EXPECT_EQ(idle.MainFingerId(), -1);
    EXPECT_EQ(Frame(), idle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(interactions, 0);
}

TEST_F(InputAdminTest, OnlyMovingFartherThanTheThresholdIsADragForTheRestOfThePress) {
    // The threshold is 100 pixels of straight-line distance: (60, 80) has length 100 and is not
    // yet a drag, while (60, 80.5) has length of about 100.4 and is. Testing each axis on its own
    // would miss the last case.
    const struct {
        const char* name;
        Vector2 offset;
        bool dragged;
    } cases[] = {
        {"exactly the threshold along x", {ThresholdPixels, 0}, false},
        {"exactly the threshold diagonally", {60, 80}, false},
        {"a pixel more", {ThresholdPixels + 1, 0}, true},
        {"half a pixel more diagonally", {60, 80.5f}, true},
    };
    const Vector2 start{300, 300};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise add up over the cases.
        clicks = 0;
        InputInjection::PressFinger(0, start);
        Frame();
        InputInjection::MoveFinger(0, start + c.offset);
        const InputState moved = Frame();
        EXPECT_EQ(moved.Dragged(), c.dragged);
        EXPECT_EQ(moved.DeltaPosition(), c.offset);
        EXPECT_EQ(moved.DidDownNoDrag(), false) << "held for under 0.1 s";
        // The finger is back at its start, at distance 0, so Dragged can only still be true
        // because it sticks until the press ends. That also denies the click at the release.
        InputInjection::MoveFinger(0, start);
        EXPECT_EQ(Frame().Dragged(), c.dragged) << "moving back keeps it";
        InputInjection::ReleaseFinger(0);
        const InputState release = Frame();
        EXPECT_EQ(release.Dragged(), c.dragged);
        EXPECT_EQ(release.Click(), !c.dragged);
        EXPECT_EQ(clicks, c.dragged ? 0 : 1);
        // This idle frame is needed by the loop too: the next case must begin from a cleared
        // record.
        EXPECT_FALSE(Frame().Dragged()) << "the idle frame clears it";
    }
}

TEST_F(InputAdminTest, AZeroThresholdDragsAtTheFirstMoveAndANegativeOneAtTheSecondFrame) {
    const struct {
        const char* threshold;
        bool draggedStandingStill;
    } cases[] = {{"0", false}, {"-1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        InputAdmin::SetDev_DragThresholdCm(c.threshold);
        InputInjection::PressFinger(0, {300, 300});
        // The press frame does not measure any distance, so even a threshold of -1 gives no drag
        // here.
        EXPECT_FALSE(Frame().Dragged());
        // From the second frame on the distance is compared with "greater than": 0 > 0 fails for a
        // threshold of 0, while 0 > -1 holds without any movement.
        EXPECT_EQ(Frame().Dragged(), c.draggedStandingStill);
        InputInjection::MoveFinger(0, {301, 300});
        EXPECT_TRUE(Frame().Dragged());
        InputInjection::ReleaseFinger(0);
        // One frame for the release and one to clear the record before the next threshold.
        RunFrames(2);
    }
}

// A screen that does not tell its density, on a device whose display metrics say 300 × 340 dpi.
class InputAdminDisplayMetricsTest : public InputTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = InputTest::MakeOptions();
        // A density of 0 stands for "unknown" and sends the calculation to the device's xdpi and
        // ydpi.
        options.screen.dpi = 0;
        options.device.xdpi = 300;
        options.device.ydpi = 340;
        return options;
    }
};

TEST_F(InputAdminDisplayMetricsTest, WithoutAScreenDensityTheThresholdIsMeasuredThroughTheDisplayMetrics) {
    // The 320 is the mean of 300 and 340, and 125 and 127 pixels lie on either side of the result.
    // With xdpi alone the limit would be about 118 and 125 would drag; with ydpi alone it would be
    // about 134 and 127 would not.
    InputAdmin::Initialize(1);  // one centimetre: 320 / 2.54 = 126 pixels
    for (const auto& [pixels, dragged] : {std::pair{125.0f, false}, std::pair{127.0f, true}}) {
        SCOPED_TRACE(pixels);
        InputInjection::PressFinger(0, {300, 300});
        Frame();
        InputInjection::MoveFinger(0, {300 + pixels, 300});
        EXPECT_EQ(Frame().Dragged(), dragged);
        InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }
}

TEST_F(InputAdminTest, ASecondFingerTurnsThePointerIntoThePinchCentreWithoutAJump) {
    InputInjection::PressFinger(0, {400, 400});
    Frame();
    // The pointer moves from the finger at x = 400 to the centre at x = 500. Reporting those 100
    // pixels as a delta would make whatever follows the pointer jump.
    InputInjection::PressFinger(1, {600, 400});
    const InputState first = Frame();
    EXPECT_TRUE(first.IsPinching());
    EXPECT_EQ(first.PinchDistance(), 200.0f);
    EXPECT_EQ(first.PinchRatio(), 1.0f) << "no previous distance";
    EXPECT_EQ(first.PinchCenter(), (Vector2{500, 400}));
    EXPECT_EQ(first.Position(), (Vector2{500, 400}));
    EXPECT_EQ(first.DeltaPosition(), Vector2{}) << "the pinch began in this frame";
    EXPECT_EQ(first.MainFingerId(), 0);

    // The distance grows from 200 to 400, so the ratio to the previous frame is 2. The centre
    // moves from 500 to 600, which now counts as real movement.
    InputInjection::MoveFinger(1, {800, 400});
    const InputState wider = Frame();
    EXPECT_EQ(wider.PinchDistance(), 400.0f);
    EXPECT_EQ(wider.PinchRatio(), 2.0f);
    EXPECT_EQ(wider.Position(), (Vector2{600, 400}));
    EXPECT_EQ(wider.DeltaPosition(), (Vector2{100, 0}));
    EXPECT_FALSE(wider.Changed());

    InputInjection::ReleaseFinger(1);
    RunFrames(1);  // the finger's lift frame still counts two touches
    // The pointer returns from the centre at x = 600 to finger 0 at x = 400. As at the start of
    // the pinch, the change of reference must not appear as a delta of -200.
    const InputState single = Frame();
    EXPECT_FALSE(single.IsPinching());
    EXPECT_EQ(single.PinchRatio(), 1.0f);
    EXPECT_EQ(single.PinchCenter(), Vector2{});
    EXPECT_EQ(single.Position(), (Vector2{400, 400}));
    EXPECT_EQ(single.DeltaPosition(), Vector2{}) << "the pinch ended in this frame";
    EXPECT_TRUE(single.IsDown());

    // The suppression lasts a single frame; normal deltas resume here.
    InputInjection::MoveFinger(0, {410, 400});
    EXPECT_EQ(Frame().DeltaPosition(), (Vector2{10, 0}));
}

TEST_F(InputAdminTest, LiftingTouchZeroOfTwoReleasesAndTheOtherFingerPressesAnewThroughTheValidityTest) {
    // The second finger rests on a UI object: its new press is refused.
    MakeUIObject({650, 350, 100, 100});
    InputInjection::PressFinger(0, {400, 400});
    Frame();
    InputInjection::PressFinger(1, {700, 400});
    Frame();
    InputInjection::ReleaseFinger(0);
    const InputState release = Frame();
    EXPECT_TRUE(release.DidUp());
    EXPECT_EQ(release.MainFingerId(), -1);
    // Finger 1 landed on the UI object without a refusal, because the validity test applies to
    // starting a press and one was already running.
    EXPECT_EQ(interactions, 0);

    const InputState next = Frame();
    // A refused press leaves the record untouched, so it also takes the place of the idle frame:
    // DidUp and the last position stay readable for as long as the refusal goes on.
    EXPECT_EQ(next, release) << "the remaining finger's press is refused over the UI object";
    EXPECT_EQ(interactions, 1);
}

TEST_F(InputAdminTest, TheRemainingFingerStartsANewPressOffTheUI) {
    InputInjection::PressFinger(0, {400, 400});
    Frame();
    InputInjection::PressFinger(1, {700, 400});
    Frame();
    InputInjection::ReleaseFinger(0);
    Frame();
    // Releasing and pressing anew take separate frames. The new press has its own finger id, drag
    // start and start time; nothing carries over from finger 0.
    const InputState next = Frame();
    EXPECT_TRUE(next.DidDown());
    EXPECT_EQ(next.MainFingerId(), 1);
    EXPECT_EQ(next.Position(), (Vector2{700, 400}));
    EXPECT_EQ(next.DragStartPosition(), (Vector2{700, 400}));
    EXPECT_FLOAT_EQ(next.InputStartTime(), Now());
}

TEST_F(InputAdminTest, ThreeTouchesMakeNoPinchAndThePointerFollowsTouchZero) {
    InputInjection::PressFinger(0, {100, 100});
    Frame();
    InputInjection::PressFinger(1, {300, 100});
    InputInjection::PressFinger(2, {500, 100});
    // A pinch needs exactly two touches. Both extra fingers land before the same frame, so the
    // count goes from one to three without a pinch in between.
    const InputState three = Frame();
    EXPECT_FALSE(three.IsPinching());
    EXPECT_EQ(three.PinchRatio(), 1.0f);
    EXPECT_EQ(three.Position(), (Vector2{100, 100}));
    EXPECT_EQ(three.DeltaPosition(), Vector2{});

    InputInjection::MoveFinger(0, {120, 100});
    // Finger 1 moves far away on purpose: the delta must still be the 20 pixels of touch zero.
    InputInjection::MoveFinger(1, {900, 900});
    const InputState moved = Frame();
    EXPECT_EQ(moved.Position(), (Vector2{120, 100}));
    EXPECT_EQ(moved.DeltaPosition(), (Vector2{20, 0}));
    EXPECT_EQ(moved.PinchCenter(), Vector2{});
}

TEST_F(InputAdminTest, APressStartingWithTwoTouchesReportsThePinchFromItsSecondFrame) {
    InputInjection::PressFinger(0, {400, 400});
    InputInjection::PressFinger(1, {600, 400});
    // The press frame records touch zero only, so the pinch fields keep their neutral values even
    // with two fingers down.
    const InputState press = Frame();
    EXPECT_TRUE(press.DidDown());
    EXPECT_EQ(press.PinchDistance(), 0.0f);
    EXPECT_EQ(press.PinchRatio(), 1.0f);
    EXPECT_EQ(press.PinchCenter(), Vector2{});
    EXPECT_EQ(press.Position(), (Vector2{400, 400}));

    const InputState second = Frame();
    EXPECT_EQ(second.PinchDistance(), 200.0f);
    EXPECT_EQ(second.PinchRatio(), 1.0f);
    EXPECT_EQ(second.Position(), (Vector2{500, 400}));
    // The pointer shifts from (400, 400) to the centre here, and this counts as the beginning of
    // the pinch, so there is no delta.
    EXPECT_EQ(second.DeltaPosition(), Vector2{});
}

TEST_F(InputAdminTest, DidDownNoDragHoldsInEveryFrameOfAnUndraggedPressPastATenthOfASecond) {
    // Frames of 0.04 s place 0.08 and 0.12 on either side of the 0.1 s limit, with no frame near
    // enough for rounding to decide.
    constexpr double Step = 0.04;
    InputInjection::PressFinger(0, {300, 300});
    RunFrames(1, Step);
    EXPECT_FALSE(InputAdmin::FrameInput().DidDownNoDrag());
    const struct {
        double held;
        bool noDrag;
    } frames[] = {{0.04, false}, {0.08, false}, {0.12, true}, {0.16, true}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.held);
        RunFrames(1, Step);
        EXPECT_EQ(InputAdmin::FrameInput().DidDownNoDrag(), f.noDrag);
    }
    // The press has now lasted 0.2 s, so only the 200 pixels of movement can turn the flag off.
    InputInjection::MoveFinger(0, {500, 300});
    RunFrames(1, Step);
    EXPECT_FALSE(InputAdmin::FrameInput().DidDownNoDrag()) << "dragged";
}

TEST_F(InputAdminTest, APressOnAUIObjectLeavesTheRecordAndRaisesAnyInteractionWhileHeld) {
    MakeUIObject({0, 0, 200, 200});
    Platform::Task<> waited = InputAdmin::WaitAnyInteraction();
    InputInjection::PressFinger(0, {100, 100});
    EXPECT_EQ(Frame(), InputState());
    EXPECT_TRUE(waited.IsCompleted());
    EXPECT_TRUE(InputAdmin::IsPointerOverGui());
    EXPECT_FALSE(InputAdmin::IsInputValid({100, 100}));
    // The refusal is repeated in every frame the finger stays down, which gives the three
    // interactions counted below.
    EXPECT_EQ(Frame(), InputState());
    EXPECT_EQ(Frame(), InputState());
    EXPECT_EQ(interactions, 3);

    // The press was never accepted, so lifting the finger is neither a release nor a click, and it
    // raises no further interaction.
    InputInjection::ReleaseFinger(0);
    EXPECT_EQ(Frame(), InputState());
    EXPECT_EQ(Frame(), InputState());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(interactions, 3);
}

TEST_F(InputAdminTest, WaitAnyInteractionUnsubscribesAtTheFirstRefusal) {
    MakeUIObject({0, 0, 200, 200});
    // The event may already have listeners from the fixture, so the test compares with this count
    // instead of with zero.
    const std::size_t listeners = InputAdmin::AnyInteraction.Count();
    Platform::Task<> waited = InputAdmin::WaitAnyInteraction();
    EXPECT_EQ(InputAdmin::AnyInteraction.Count(), listeners + 1);
    EXPECT_FALSE(waited.IsCompleted());
    InputInjection::PressFinger(0, {100, 100});
    Frame();
    EXPECT_TRUE(waited.IsCompleted());
    EXPECT_EQ(InputAdmin::AnyInteraction.Count(), listeners);
}

TEST_F(InputAdminTest, ARefusedPressThatSlidesOffTheUIIsAcceptedAtItsFirstValidFrame) {
    MakeUIObject({0, 0, 200, 200});
    InputInjection::PressFinger(0, {100, 100});
    Frame();
    InputInjection::MoveFinger(0, {150, 150});
    Frame();
    EXPECT_EQ(InputAdmin::FrameInput(), InputState());
    // (300, 300) lies outside the 200 by 200 object. Validity is tested again in each frame, so
    // the press starts here, with this place as its drag start rather than (100, 100).
    InputInjection::MoveFinger(0, {300, 300});
    const InputState accepted = Frame();
    EXPECT_TRUE(accepted.DidDown());
    EXPECT_EQ(accepted.Position(), (Vector2{300, 300}));
    EXPECT_EQ(accepted.DragStartPosition(), (Vector2{300, 300}));
    EXPECT_FLOAT_EQ(accepted.InputStartTime(), Now());
    EXPECT_EQ(interactions, 2);

    InputInjection::ReleaseFinger(0);
    // The earlier slide is not part of the press, so it does not count as a drag and the release
    // is still a click.
    EXPECT_TRUE(Frame().Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputAdminTest, LiveReadsFollowTouchZero) {
    EXPECT_FALSE(InputAdmin::IsPointerDown());
    EXPECT_FALSE(InputAdmin::IsPointerOverGui());
    // Without a touch there is no position or finger id to return, and both calls throw; callers
    // have to check IsPointerDown first.
    EXPECT_THROW(InputAdmin::Position(), Platform::ArgumentException);
    EXPECT_THROW(InputAdmin::GetMainFingerId(), Platform::ArgumentException);
    InputInjection::PressFinger(4, {10, 20});
    RunFrames(1);
    EXPECT_TRUE(InputAdmin::IsPointerDown());
    EXPECT_EQ(InputAdmin::Position(), (Vector2{10, 20}));
    EXPECT_EQ(InputAdmin::GetMainFingerId(), 4);
    EXPECT_FALSE(InputAdmin::IsPointerOverGui()) << "no event system";
    // For the record a cancelled touch ends the press just as a lifted one does.
    InputInjection::CancelFinger(4);
    RunFrames(1);
    EXPECT_FALSE(InputAdmin::IsPointerDown()) << "a cancelled touch is not down";
    EXPECT_TRUE(InputAdmin::FrameInput().DidUp());
}

TEST_F(InputAdminTest, TheDeveloperInputReadsAndParsesTheThreshold) {
    // Three outcomes: a positive number is stored quietly; zero or a negative number is stored but
    // reported, with negatives reading back as "Invalid"; text that does not parse is reported and
    // the previous value stays.
    const struct {
        const char* typed;
        const char* read;
        const char* error;  // the one console error of setting and reading it; none when empty
    } cases[] = {
        {"2.5", "2.5", ""},
        {"  +.5 ", "0.5", ""},
        {"1E3", "1000", ""},
        {"7.", "7", ""},
        {"-1.5e1", "Invalid", "Drag threshold is negative: -15"},
        {"0", "0", "Drag threshold is zero: 0"},
        {"abc", "3", "Invalid drag threshold value: abc"},
        {"1,5", "3", "Invalid drag threshold value: 1,5"},
        {"", "3", "Invalid drag threshold value: "},
        {"1.5.2", "3", "Invalid drag threshold value: 1.5.2"},
        {"e5", "3", "Invalid drag threshold value: e5"},
        {"1e", "3", "Invalid drag threshold value: 1e"},
        {"inf", "3", "Invalid drag threshold value: inf"},
    };
    EXPECT_EQ(InputAdmin::Dev_DragThresholdCm(), Platform::FloatText::ToString(ThresholdCm()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set before the capture starts, so that its own output is not counted. Reading "3"
        // afterwards then proves that the typed text was rejected.
        InputAdmin::SetDev_DragThresholdCm("3");
        Testing::ConsoleCapture console;
        InputAdmin::SetDev_DragThresholdCm(c.typed);
        EXPECT_EQ(InputAdmin::Dev_DragThresholdCm(), c.read);
        const std::string error = c.error;
        if (error.empty()) {
            EXPECT_EQ(console.Count(), 0u);
        } else {
            // An assertion that stops the test, because the next line reads the first message.
            ASSERT_EQ(console.Count(), 1u);
            // Only the start is compared; the call site appended after "InputAdmin->" is left
            // open.
            EXPECT_TRUE(console.Messages()[0].text.starts_with("[Kivo] " + error + " (InputAdmin->"))
                << console.Messages()[0].text;
        }
    }
}

TEST_F(InputAdminTest, InitializingAndSettingTheThresholdAreLogged) {
    InputAdmin::SetDev_DragThresholdCm("2.5");
    bool initialized = false;
    bool set = false;
    for (const Testing::LogEntry& entry : SavedEntries()) {
        // The flags accumulate, so neither the order of the two messages nor other entries between
        // them matter.
        initialized |= entry.message == "[Kivo] Initializing InputAdmin";
        set |= entry.message == "[Kivo] Drag threshold set to 2.5";
    }
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(set);
}

TEST_F(InputAdminTest, TheDebugDescriptionNamesTheFields) {
    // The last two arguments, 1 and (9, 9), do not appear in the text. Vectors are printed with
    // two decimals, single numbers without padding.
    const InputState state(true, false, {1, 2}, {0.5f, -3}, 200, 1.5f, {4, 5}, 7, true, 1, {9, 9});
    EXPECT_EQ(state.GetDebugDescription(),
              "IsDown: True, Changed: False, Position: (1.00, 2.00), DeltaPosition: (0.50, -3.00), "
              "PinchDistance: 200, FramePinchRatio: 1.5, PinchCenter: (4.00, 5.00), "
              "MainFingerId: 7, Dragged: True");
}

}  // namespace
}  // namespace InputTesting
