#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InputTestSupport.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/ui/IPointerClickHandler.h"

namespace InputTesting {
namespace {

using ButtonState = InputLayer::ButtonState;

class ClickCounter : public Platform::Component, public Platform::UI::IPointerClickHandler {
public:
    void OnPointerClick(Platform::UI::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

class InputLayerTest : public InputTest {
protected:
    // Starts a simulation inside the next frame's update, as game code would, and runs that frame.
    Platform::Task<> StartInNextUpdate(std::function<Platform::Task<>()> start) {
        Platform::Task<> task;
        Engine().Continuations().Schedule(
            Platform::Loop::Phase::Update, [&task, start] { task = start(); }, Platform::Time::FrameCount() + 1);
        RunFrames(1);
        return task;
    }

    bool Logged(const std::string& line) {
        for (const Testing::LogEntry& entry : SavedEntries())
            if (entry.message == line) return true;
        return false;
    }

    // Nothing pressed, nothing overridden.
    void ExpectReleasedForGood() {
        RunFrames(2);
        EXPECT_FALSE(InputAdmin::FrameInput().IsDown());
        EXPECT_EQ(InputLayer::touchCount(), 0);
        EXPECT_FALSE(InputLayer::GetMouseButton(0));
        EXPECT_TRUE(InputLayer::OverridingButtons.empty());
    }
};

TEST_F(InputLayerTest, ASimulatedTapOnTheWorldPressesInItsFirstFrameAndClicksInTheNext) {
    Platform::Task<> tap = InputLayer::Test_SimulateTapOrClick({250, 250});
    EXPECT_FALSE(tap.IsCompleted());
    EXPECT_EQ(InputLayer::touchCount(), 1);
    EXPECT_EQ(InputLayer::mousePosition(), (Vector2{250, 250}));
    EXPECT_TRUE(InputLayer::GetMouseButtonDown(0));

    const InputState press = Frame();
    EXPECT_TRUE(press.DidDown());
    EXPECT_EQ(press.Position(), (Vector2{250, 250}));
    EXPECT_TRUE(tap.IsCompleted());

    const InputState release = Frame();
    EXPECT_TRUE(release.Click());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(InputLayer::GetMouseButtonUp(0));

    EXPECT_FALSE(Frame().Changed());
    EXPECT_EQ(InputLayer::touchCount(), 0) << "the overrides are cleared at the next pre-update";
    EXPECT_FALSE(InputLayer::GetMouseButtonUp(0));
    EXPECT_TRUE(Logged("[Kivo] [InputLayer] Ending override"));
}

TEST_F(InputLayerTest, ASimulatedTapOnTheUIClicksItsHandlerWithoutTouchingTheWorld) {
    Platform::GameObject* image = MakeUIObject({0, 0, 200, 200});
    auto* counter = image->GetTransform()->Parent()->GetGameObject()->AddComponent<ClickCounter>();
    Platform::Task<> tap = InputLayer::Test_SimulateTapOrClick({100, 100});
    EXPECT_EQ(counter->clicks, 1) << "the image's nearest ancestor handles clicks";
    EXPECT_EQ(InputLayer::touchCount(), 0);
    EXPECT_FALSE(Frame().IsDown());
    EXPECT_TRUE(tap.IsCompleted());
    RunFrames(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputLayerTest, AUIClickIsHandledOnlyWhereAHandlerIsHit) {
    Platform::GameObject* image = MakeUIObject({0, 0, 200, 200});
    EXPECT_FALSE(InputLayer::SimulateUITapOrClick({100, 100})) << "a hit without a click handler";
    EXPECT_FALSE(InputLayer::SimulateUITapOrClick({500, 500})) << "no hit";
    auto* counter = image->AddComponent<ClickCounter>();
    EXPECT_TRUE(InputLayer::SimulateUITapOrClick({100, 100}));
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputLayerTest, AWorldTapPressesWhereTheCameraShowsThePosition) {
    auto* camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    InputLayer::Test_SimulateTapOrClickWorld({0, 0, 0}, camera).Forget();
    EXPECT_EQ(Frame().Position(), (Vector2{540, 960})) << "the screen's centre";
    EXPECT_THROW(InputLayer::Test_SimulateTapOrClickWorld({0, 0, 0}, nullptr), Platform::NullReferenceException);
}

TEST_F(InputLayerTest, ASimulatedDragMovesInEqualStepsAndReleasesWithoutAClick) {
    Platform::Task<> drag =
        StartInNextUpdate([] { return InputLayer::Test_SimulateDrag({100, 500}, {500, 500}, 4); });
    const InputState press = InputAdmin::FrameInput();
    EXPECT_TRUE(press.DidDown());
    EXPECT_EQ(press.Position(), (Vector2{100, 500}));

    const struct {
        float x;
        bool dragged;
    } steps[] = {{200, false}, {300, true}, {400, true}, {500, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.x);
        const InputState moved = Frame();
        EXPECT_EQ(moved.Position(), (Vector2{step.x, 500}));
        EXPECT_EQ(moved.DeltaPosition(), (Vector2{100, 0}));
        EXPECT_EQ(moved.Dragged(), step.dragged) << "100 pixels is exactly the threshold";
        EXPECT_EQ(InputLayer::GetTouch(0).deltaPosition, (Vector2{100, 0}));
        EXPECT_EQ(InputLayer::mousePosition(), (Vector2{step.x, 500}));
        EXPECT_TRUE(InputLayer::GetMouseButton(0));
        EXPECT_FALSE(InputLayer::GetMouseButtonDown(0));
    }

    const InputState release = Frame();
    EXPECT_TRUE(release.DidUp());
    EXPECT_TRUE(release.Dragged());
    EXPECT_EQ(release.Position(), (Vector2{500, 500}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(drag.IsCompleted());

    RunFrames(1);
    EXPECT_TRUE(drag.IsCompleted());
    EXPECT_EQ(InputLayer::touchCount(), 0);
    EXPECT_TRUE(Logged("[Kivo] [InputLayer] Drag override ended"));
}

TEST_F(InputLayerTest, ASimulatedTapDuringARealPressChangesTheMainFingerWithoutAMovement) {
    InputInjection::PressFinger(5, {100, 100});
    Frame();
    InputLayer::Test_SimulateTapOrClick({600, 100}).Forget();
    const InputState taken = Frame();
    EXPECT_TRUE(taken.IsDown());
    EXPECT_FALSE(taken.Changed()) << "the press goes on";
    EXPECT_EQ(taken.MainFingerId(), 0);
    EXPECT_EQ(taken.Position(), (Vector2{600, 100}));
    EXPECT_EQ(taken.DeltaPosition(), Vector2{}) << "another finger is no movement";
    EXPECT_TRUE(taken.Dragged());
}

TEST_F(InputLayerTest, ACancelledSimulationReleasesItsPress) {
    using Start = std::function<Platform::Task<>(Platform::CancellationToken)>;
    const Start tap = [](Platform::CancellationToken token) {
        return InputLayer::Test_SimulateTapOrClick({250, 250}, token);
    };
    const Start drag = [](Platform::CancellationToken token) {
        return InputLayer::Test_SimulateDrag({100, 500}, {900, 500}, 8, token);
    };
    const struct {
        const char* name;
        Start start;
        int framesBeforeCancel;
        bool pressed;  // whether the press was seen before the cancel
    } cases[] = {
        {"tap cancelled before its first frame", tap, 0, false},
        {"tap cancelled while pressed", tap, 1, true},
        {"drag cancelled before its first frame", drag, 0, false},
        {"drag cancelled midway", drag, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::CancellationTokenSource source;
        Platform::Task<> task = c.start(source.Token());
        RunFrames(c.framesBeforeCancel);
        EXPECT_EQ(InputAdmin::FrameInput().IsDown(), c.pressed);
        source.Cancel();
        RunFrames(1);
        EXPECT_FALSE(InputAdmin::FrameInput().IsDown()) << "released in the frame the cancel is seen";
        EXPECT_EQ(InputAdmin::FrameInput().DidUp(), c.pressed);
        ExpectReleasedForGood();
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(InputLayerTest, ATapWithAnAlreadyCancelledTokenNeverPresses) {
    Platform::CancellationTokenSource source;
    source.Cancel();
    Platform::Task<> tap = InputLayer::Test_SimulateTapOrClick({250, 250}, source.Token());
    EXPECT_TRUE(tap.IsCanceled());
    EXPECT_FALSE(Frame().IsDown());
    ExpectReleasedForGood();
}

TEST_F(InputLayerTest, AnOverriddenButtonReadsItsStateAndOthersReadTheEngine) {
    const struct {
        ButtonState state;
        bool held;
        bool down;
        bool up;
    } cases[] = {
        {ButtonState::Down, true, true, false},
        {ButtonState::Hold, true, false, false},
        {ButtonState::Up, false, false, true},
    };
    Platform::InputInjection::PressMouseButton(1);
    RunFrames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        InputLayer::OverridingButtons[1] = c.state;
        EXPECT_EQ(InputLayer::GetMouseButton(1), c.held);
        EXPECT_EQ(InputLayer::GetMouseButtonDown(1), c.down);
        EXPECT_EQ(InputLayer::GetMouseButtonUp(1), c.up);
    }
    RunFrames(1);
    EXPECT_TRUE(InputLayer::OverridingButtons.empty()) << "cleared at pre-update without a simulation";
    EXPECT_TRUE(InputLayer::GetMouseButton(1)) << "the engine's button is held";
}

}  // namespace
}  // namespace InputTesting
