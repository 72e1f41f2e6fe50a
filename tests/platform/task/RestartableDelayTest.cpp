// The idle timer whose start moves: where its wait resumes after restarts, that a restart is free,
// and how it ends when cancelled.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/RestartableDelay.h"
#include "platform/task/Task.h"
#include "support/AllocationCounter.h"

namespace TaskTests {
namespace {

using Platform::RestartableDelay;
using Platform::Task;

// A delay, the points at which it is restarted and the frame it should end in. The points have to
// be in rising order, because the test can only run forward to them.
struct RestartCase {
    std::string name;
    double seconds;
    std::vector<int> restartsAfter;  // frames run before each restart, counted from frame 1
    int expectedFrame;
};

// The end is the frame of the latest restart plus the length in frames: 31 + 60 = 91, 50 + 60 =
// 110. In the fourth row half a second would end in frame 31; the restart after frame 30 comes
// just before that and moves the end to 30 + 30 = 60.
TEST_F(TaskTest, ARestartedWaitEndsAsADelayStartedAtTheLatestRestart) {
    // The wait starts inside frame 1's Update, at 60 fps; a restart after frame F counts from F's time.
    const RestartCase cases[] = {
        {"never restarted", 1.0, {}, 61},
        {"restarted after frame 31", 1.0, {31}, 91},
        {"restarted twice", 1.0, {10, 50}, 110},
        {"restarted in the frame it would end", 0.5, {30}, 60},
        {"zero seconds restarted", 0.0, {0}, 2},
    };
    for (const RestartCase& c : cases) {
        Restart();
        RestartableDelay idle(c.seconds);
        Stop where;
        Task<> task = NoteAfterFrom(Phase::Update, idle.Wait(), &where);
        // The wait begins inside this frame's Update. Without it the first restart could find
        // nothing waiting, so even a restart point of 0 is applied after frame 1.
        RunFrames(1);
        int ran = 1;
        for (const int after : c.restartsAfter) {
            if (after > ran) RunFrames(after - ran);
            // Keeps the count of frames run correct when the restart point lies behind it, as 0
            // does in the last row.
            ran = std::max(ran, after);
            ASSERT_TRUE(idle.IsWaiting()) << c.name;
            idle.Restart();
        }
        RunFrames(200);
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(where, (Stop{c.expectedFrame, Phase::Update})) << c.name;
        EXPECT_FALSE(idle.IsWaiting()) << c.name;
    }
}

// The restart after frame 20 finds no wait and must not be remembered. The wait begins in frame 41
// and takes 60 frames, which gives 101; counted from the restart it would end earlier.
TEST_F(TaskTest, ARestartWithNothingWaitingLeavesTheNextWaitItsOwnStart) {
    RestartableDelay idle(1.0);
    RunFrames(20);
    idle.Restart();
    RunFrames(20);
    Stop where;
    Task<> task = NoteAfterFrom(Phase::Update, idle.Wait(), &where);
    RunFrames(100);
    EXPECT_EQ(where, (Stop{101, Phase::Update})) << "counted from frame 41, where the wait began";
}

TEST_F(TaskTest, ACancelledRestartableWaitEndsAtItsNextCheck) {
    Platform::CancellationTokenSource source;
    RestartableDelay idle(1.0);
    Stop where;
    Task<> task = NoteAfterFrom(Phase::Update, idle.Wait(source.Token()), &where);
    RunFrames(5);
    source.Cancel();
    EXPECT_TRUE(idle.IsWaiting()) << "seen at the next check, not on the cancelling call";
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    // Cancelled after frame 5 and seen in frame 6, long before the full second would end in frame
    // 61.
    EXPECT_EQ(where, (Stop{6, Phase::Update}));
    EXPECT_FALSE(idle.IsWaiting());
    // The delay can be waited on again after a cancelled wait. This wait ends inside the call, so
    // it must not leave the delay marked as waiting.
    Task<> late = NoteAfter(idle.Wait(source.Token()), &where);
    EXPECT_TRUE(late.IsCanceled()) << "already cancelled: at once";
    EXPECT_FALSE(idle.IsWaiting());
}

TEST_F(TaskTest, RestartingAWaitAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    // Ten seconds outlast the 105 frames of this test, which are 1.75 s, so the end of the wait
    // can't fall into the counted span.
    RestartableDelay idle(10.0);
    Stop where;
    Task<> task = NoteAfterFrom(Phase::Update, idle.Wait(), &where);
    // The wait begins in the first of these frames, so whatever starting it allocates comes before
    // the counting.
    RunFrames(5);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 100; ++i) {
        idle.Restart();
        RunFrames(1);
    }
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TaskTest, ARestartableDelayOfNaNSecondsIsRefused) {
    // The constructor refuses NaN, before there is any wait.
    EXPECT_THROW(RestartableDelay delay(std::numeric_limits<double>::quiet_NaN()), Platform::ArgumentException);
}

}  // namespace
}  // namespace TaskTests
