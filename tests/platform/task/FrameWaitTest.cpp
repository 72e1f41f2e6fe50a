/*
 * Pins down the frame and phase in which a task goes on after each kind of frame wait. A test
 * starts a wait, often from inside a chosen phase, runs a fixed number of frames and compares the
 * stop that the task noted. Delays are also run at several time scales, and conditions count how
 * often they are tested. The expected frame numbers rest on steady frames of 1/60 s and, in the
 * tables, on a restart before each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::DelayType;
using Platform::Task;

// A wait together with the phase it begins in. The phase matters because the same wait can end in
// frame 1 or in frame 2, depending on whether its own phase has already had its turn.
struct ResumeCase {
    std::string name;
    Phase start;  // the wait begins inside this phase of frame 1
    std::function<Task<>(Phase, Stop*)> wait;
    Stop expected;
};

// Keeps its own copy of the awaitable, so the row doesn't depend on the temporary it was made
// from. Being stored in a std::function, the awaitable has to be copyable.
template <typename Awaitable>
std::function<Task<>(Phase, Stop*)> Waits(Awaitable wait) {
    return [wait](Phase start, Stop* where) { return NoteAfterFrom(start, wait, where); };
}

TEST_F(TaskTest, EachFrameWaitResumesAtItsPhaseAndFrame) {
    // A wait for a phase ends in the same frame only if that phase is still to come: Yield(Update)
    // ends in frame 1 from EarlyUpdate, but in frame 2 from Update. NextFrame ends in frame 2 from
    // each of the three starts. SwitchToMainThread goes on where it is, in PreUpdate, and not in
    // the phase it was given.
    const ResumeCase cases[] = {
        {"NextFrame from EarlyUpdate", Phase::EarlyUpdate, Waits(Platform::NextFrame()), {2, Phase::Update}},
        {"NextFrame from Update", Phase::Update, Waits(Platform::NextFrame()), {2, Phase::Update}},
        {"NextFrame from EndOfFrame", Phase::EndOfFrame, Waits(Platform::NextFrame()), {2, Phase::Update}},
        {"Yield(Update) before Update", Phase::EarlyUpdate, Waits(Platform::Yield(Phase::Update)), {1, Phase::Update}},
        {"Yield(Update) in Update", Phase::Update, Waits(Platform::Yield(Phase::Update)), {2, Phase::Update}},
        {"Yield(EarlyUpdate) after it", Phase::PreLateUpdate, Waits(Platform::Yield(Phase::EarlyUpdate)),
         {2, Phase::EarlyUpdate}},
        {"Yield(PostLateUpdate)", Phase::Initialization, Waits(Platform::Yield(Phase::PostLateUpdate)),
         {1, Phase::PostLateUpdate}},
        {"WaitForEndOfFrame in PostLateUpdate", Phase::PostLateUpdate, Waits(Platform::WaitForEndOfFrame()),
         {1, Phase::EndOfFrame}},
        {"WaitForEndOfFrame at the end", Phase::EndOfFrame, Waits(Platform::WaitForEndOfFrame()), {2, Phase::EndOfFrame}},
        {"zero Delay before Update", Phase::EarlyUpdate, Waits(Platform::Delay(0)), {1, Phase::Update}},
        {"zero Delay in Update", Phase::Update, Waits(Platform::Delay(0)), {2, Phase::Update}},
        {"negative Delay counts as zero", Phase::Update, Waits(Platform::Delay(-3)), {2, Phase::Update}},
        {"zero Delay in PreLateUpdate", Phase::Update, Waits(Platform::Delay(0, DelayType::DeltaTime, Phase::PreLateUpdate)),
         {1, Phase::PreLateUpdate}},
        {"SwitchToMainThread on the main thread", Phase::PreUpdate,
         Waits(Platform::SwitchToMainThread(Phase::PostLateUpdate)), {1, Phase::PreUpdate}},
    };
    for (const ResumeCase& c : cases) {
        Restart();
        Stop where;
        Task<> task = c.wait(c.start, &where);
        RunFrames(3);
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(where, c.expected) << c.name;
    }
}

// Starts one task from inside its own Update and keeps it. The filled optional stops later updates
// from starting another.
class StartsInUpdate : public Platform::Component {
public:
    explicit StartsInUpdate(std::function<Task<>()> start) : _start(std::move(start)) {}

protected:
    void Update() override {
        if (!_task) _task = _start();
    }

private:
    std::function<Task<>()> _start;
    std::optional<Task<>> _task;
};

// Shows that a component's Update comes before the waits due in that phase are resumed: the Yield
// still ends in frame 1, whereas the table above has it end in frame 2 when begun by a task inside
// Update.
TEST_F(TaskTest, YieldFromAComponentUpdateResumesInTheSameFrame) {
    Stop yielded;
    Stop nextFrame;
    Platform::GameObject::Create("starter")->AddComponent<StartsInUpdate>([&] {
        // Only the returned task is kept by the component, so this one is let go and reports
        // through nextFrame.
        NoteAfter(Platform::NextFrame(), &nextFrame).Forget();
        return NoteAfter(Platform::Yield(Phase::Update), &yielded);
    });
    RunFrames(3);
    EXPECT_EQ(yielded, (Stop{1, Phase::Update}));
    EXPECT_EQ(nextFrame, (Stop{2, Phase::Update}));
}

struct DelayCase {
    std::string name;
    double seconds;
    DelayType type;
    double timeScale;
    int expectedFrame;  // 0: still waiting after 300 frames
};

// A delay of 1.0 s takes 60 frames, so it ends in frame 1 + 60 = 61. At half speed a frame adds
// only 1/120 s and the end moves to 1 + 120 = 121. A quarter second is 15 frames, hence 16. A time
// scale of 0 holds back DeltaTime but neither of the other two kinds.
TEST_F(TaskTest, DelaysCountTheirOwnKindOfTime) {
    // Started inside frame 1's Update, at 60 fps.
    const DelayCase cases[] = {
        {"scaled", 1.0, DelayType::DeltaTime, 1.0, 61},
        {"scaled at half speed", 1.0, DelayType::DeltaTime, 0.5, 121},
        {"scaled at time scale 0", 1.0, DelayType::DeltaTime, 0.0, 0},
        {"unscaled at time scale 0", 1.0, DelayType::UnscaledDeltaTime, 0.0, 61},
        {"realtime at time scale 0", 1.0, DelayType::Realtime, 0.0, 61},
        {"realtime, a quarter second", 0.25, DelayType::Realtime, 1.0, 16},
        {"forever", std::numeric_limits<double>::infinity(), DelayType::UnscaledDeltaTime, 1.0, 0},
    };
    for (const DelayCase& c : cases) {
        Restart();
        // Set before the wait begins, so that the whole delay runs at this scale.
        SetTimeScale(c.timeScale);
        Stop where;
        Task<> task = NoteAfterFrom(Phase::Update, Platform::Delay(c.seconds, c.type), &where);
        // These are 5 s, well past the latest expected end in frame 121, so a row that is still
        // waiting is really standing still.
        RunFrames(300);
        EXPECT_EQ(task.IsCompleted(), c.expectedFrame != 0) << c.name;
        if (c.expectedFrame != 0) {
            EXPECT_EQ(where, (Stop{c.expectedFrame, Phase::Update})) << c.name;
        }
    }
}

TEST_F(TaskTest, ScaledDelayStandsStillWhileTimeIsStopped) {
    Stop scaled;
    Stop ignoring;
    Task<> a = NoteAfterFrom(Phase::Update, Platform::Delay(1.0), &scaled);
    Task<> b = NoteAfterFrom(Phase::Update, Platform::Delay(1.0, true), &ignoring);
    RunFrames(31);  // frame 1 starts them; 0.5 s have passed by frame 31
    SetTimeScale(0);
    RunFrames(30);
    SetTimeScale(1);
    RunFrames(60);
    // The unscaled delay ends in frame 61, while scaled time is stopped. The scaled one has half a
    // second behind it at frame 31, gains nothing up to frame 61 and needs 30 more frames, which
    // gives 91.
    EXPECT_EQ(ignoring, (Stop{61, Phase::Update}));
    EXPECT_EQ(scaled, (Stop{91, Phase::Update}));
}

TEST_F(TaskTest, DelayInAnotherPhaseIsCountedThere) {
    Stop where;
    Task<> task = NoteAfterFrom(Phase::Update, Platform::Delay(0.5, DelayType::DeltaTime, Phase::PostLateUpdate), &where);
    RunFrames(40);
    // Half a second is 30 frames, counted from frame 1. The end falls in the phase given to the
    // delay, not in the Update where the task began it.
    EXPECT_EQ(where, (Stop{31, Phase::PostLateUpdate}));
}

TEST_F(TaskTest, DelayOfNaNSecondsIsRefused) {
    // The call that makes the delay throws; nothing has to await it first.
    EXPECT_THROW(Platform::Delay(std::numeric_limits<double>::quiet_NaN()), Platform::ArgumentException);
}

// The condition is tested once as the task starts and once in each of frames 1 to 3, which makes 4
// calls. Opened after that, it is tested a fifth time in frame 4, which ends the wait, so frame 5
// adds no call.
TEST_F(TaskTest, WaitUntilTestsAtOnceThenOncePerRunOfItsPhase) {
    int calls = 0;
    bool open = false;
    Stop where;
    Task<> task = NoteAfter(Platform::WaitUntil([&] { ++calls; return open; }), &where);
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 4);
    open = true;
    RunFrames(2);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(where, (Stop{4, Phase::Update}));
}

TEST_F(TaskTest, WaitWhileGoesOnOnceItsConditionStopsHolding) {
    int calls = 0;
    bool busy = true;
    Stop where;
    Task<> task = NoteAfter(Platform::WaitWhile([&] { ++calls; return busy; }, Phase::PreLateUpdate), &where);
    RunFrames(2);
    busy = false;
    RunFrames(2);
    // One test at the start and one in each of frames 1 to 3. The last finds busy false and ends
    // the wait, so frame 4 tests nothing.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(where, (Stop{3, Phase::PreLateUpdate}));
}

TEST_F(TaskTest, ConditionThatAlreadyHoldsDoesNotSuspend) {
    int calls = 0;
    Stop where;
    Task<> task = NoteAfter(Platform::WaitUntil([&] { ++calls; return true; }), &where);
    // No frame has run, so the task can only have completed inside the call that started it.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(calls, 1);
}

// The first call comes at the start, the second in frame 1 and the third, which throws, in frame
// 2. The exception ends the wait, is kept by the task and comes out of GetResult. Frames 3 to 5
// don't test the condition again.
TEST_F(TaskTest, AThrowingConditionFailsTheWaitingTask) {
    int calls = 0;
    Stop where;
    Task<> task = NoteAfter(Platform::WaitUntil([&]() -> bool {
        if (++calls == 3) throw std::runtime_error("broken condition");
        return false;
    }), &where);
    RunFrames(5);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    EXPECT_EQ(where, (Stop{2, Phase::Update}));
}

}  // namespace
}  // namespace TaskTests
