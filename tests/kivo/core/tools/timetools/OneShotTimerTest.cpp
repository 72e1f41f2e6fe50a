/*
 * Checks a timer that measures its duration on the wall clock, in chunks of at most 18000 s, and
 * calls back once on the main thread. The tests set the clock by hand and move it with frames.
 * Since a chunk ends on the thread pool, they must let the pool finish and then run another frame
 * before the call can be seen. Loss of focus stops the timer and its return resumes or finishes
 * it, with the time in between counted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../logging/LoggingTestSupport.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/timetools/OneShotTimer.h"
#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"

namespace {

using Kivo::Core::Tools::ApplicationFocusChangeHandler;
using Kivo::Core::Tools::TimeTools::OneShotTimer;
using Testing::ConsoleCapture;

class OneShotTimerTest : public Testing::LoggingTest {
protected:
    // The base fixture has to be set up first. The focus handler is initialized before any timer
    // exists, and the clock begins on a full second so that whole-second arithmetic is exact.
    void SetUp() override {
        LoggingTest::SetUp();
        ApplicationFocusChangeHandler::Initialize();
        StartWallClockAt(0);
    }

    static void StartWallClockAt(int millisecond) {
        Platform::WallClock::SetManualStart(
            Platform::DateTime(2024, 2, 29, 12, 0, 0, millisecond, Platform::DateTimeKind::Utc));
    }

    std::function<void()> Callback() {
        return [this] {
            ++calls;
            onMainThread = Platform::Engine::Instance().IsMainThread();
        };
    }

    // Moves the clock by `seconds` in one frame and lets a chunk that ended reach the main thread.
    void Pass(double seconds) {
        // The first frame moves the clock, the wait lets the pool handle a chunk that ended, and
        // the frame of length zero delivers the callback without spending more time.
        RunFrames(1, seconds);
        WaitForThreadPool();
        RunFrames(1, 0.0);
    }

    // Callers take a count beforehand and compare the difference, so lines that were already saved
    // do not matter.
    int Logged(const std::string& line) {
        int count = 0;
        for (const auto& entry : SavedEntries()) count += entry.message == "[Kivo] " + line;
        return count;
    }

    int calls = 0;
    bool onMainThread = false;
};

TEST_F(OneShotTimerTest, ALongDurationRunsInChunksAndCallsBackOnTheMainThread) {
    const std::string info = "OneShotTimer: Long duration 20000s (~0.2 days) will use consecutive timers.";
    const int before = Logged(info);
    OneShotTimer timer(20000, Callback());
    timer.Start();
    Pass(17999);
    Pass(1);  // the first chunk of 18000 s ends
    EXPECT_EQ(calls, 0);
    // After the 18000 s chunk, 20000 - 18000 = 2000 s remain, so 1999 s are not enough and one
    // more second is.
    Pass(1999);
    EXPECT_EQ(calls, 0);
    Pass(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    // Longer than the whole duration, which shows that the timer does not repeat by itself.
    Pass(36000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Logged(info), before + 1);
}

TEST_F(OneShotTimerTest, EachChunkReadsTheWallClockAfresh) {
    OneShotTimer timer(20000, Callback());
    timer.Start();
    Pass(10000);
    // The device's time moves 1000 s ahead of the frame clock.
    Platform::WallClock::SetManualStart(Platform::DateTime(2024, 2, 29, 12, 16, 40, 0, Platform::DateTimeKind::Utc));
    // The frames add up to 18000 s, but the wall clock has moved 19000 s since the start, so the
    // next chunk is 20000 - 19000 = 1000 s long.
    Pass(8000);  // the first chunk ends and finds 1000 s left, not 2000
    EXPECT_EQ(calls, 0);
    Pass(999);
    EXPECT_EQ(calls, 0);
    Pass(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(OneShotTimerTest, TimeWithoutFocusCountsAndADueTimerFinishesAtOnceWhenFocusReturns) {
    const std::string lost = "OneShotTimer: Application focus lost, stopping timer.";
    const std::string regained = "OneShotTimer: Application focus regained, resuming timer.";
    const int lostBefore = Logged(lost);
    const int regainedBefore = Logged(regained);
    OneShotTimer timer(20000, Callback());
    timer.Start();
    Pass(3600);
    Engine().SetFocus(false);
    Pass(3 * 3600);
    // 3600 + 10800 + 7000 = 21400 s have now passed, more than the 20000 s asked for, but a timer
    // without focus does not fire.
    Pass(7000);  // past the due time, and past the first chunk's end, without focus
    EXPECT_EQ(calls, 0);
    Engine().SetFocus(true);
    EXPECT_EQ(calls, 1);  // no frame needed: the focus event is on the main thread
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Logged(lost), lostBefore + 1);
    EXPECT_EQ(Logged(regained), regainedBefore + 1);
}

TEST_F(OneShotTimerTest, FocusRegainedBeforeTheDueTimeResumesWithWhatIsLeft) {
    OneShotTimer timer(20000, Callback());
    timer.Start();
    Pass(3600);
    Engine().SetFocus(false);
    Pass(3600);
    Engine().SetFocus(true);
    // The two periods of 3600 s, with and without focus, both count: 20000 - 7200 = 12800 s are
    // left, so this stops one second short.
    Pass(12799);
    EXPECT_EQ(calls, 0);
    Pass(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(OneShotTimerTest, ANonPositiveDurationWarnsAndFiresWhenTheWholeSecondClockSteps) {
    ConsoleCapture console;
    // Starting at half past a second matters: the timer compares whole seconds, so even 0.001 s is
    // not over until the clock goes from 12:00:00 to 12:00:01. With frames of 0.01 s that takes 50
    // frames, and the upper bound leaves a few for the way through the pool.
    StartWallClockAt(500);
    OneShotTimer timer(-5, Callback());
    ASSERT_EQ(console.Matching("OneShotTimer: Invalid duration -5. Using minimum duration 0.001s").size(), 1u);
    timer.Start();
    int frames = 0;
    // The frame limit makes a timer that never fires fail the check below instead of looping
    // forever.
    while (calls == 0 && frames < 120) {
        RunFrames(1, 0.01);
        WaitForThreadPool();
        ++frames;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_GE(frames, 50);  // not before the clock's second stepped, half a second after the start
    EXPECT_LE(frames, 53);
}

TEST_F(OneShotTimerTest, StartWhileRunningKeepsTheStartAndDisposeStops) {
    OneShotTimer timer(100, Callback());
    timer.Start();
    Pass(50);
    // If this second Start began a new measurement, the callback would come at 150 s. It comes at
    // 100 s, so the call is ignored while the timer runs.
    timer.Start();
    Pass(50);
    EXPECT_EQ(calls, 1);

    timer.Start();
    Pass(50);
    timer.Dispose();
    // Disposing twice is allowed, and the timer can still be started again afterwards.
    timer.Dispose();
    Pass(100);
    EXPECT_EQ(calls, 1);

    timer.Start();  // measures anew
    Pass(99);
    EXPECT_EQ(calls, 1);
    Pass(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(OneShotTimerTest, FocusChangesOfAStoppedTimerDoNothing) {
    const std::string regained = "OneShotTimer: Application focus regained, resuming timer.";
    const int before = Logged(regained);
    OneShotTimer timer(10, Callback());
    timer.Start();
    timer.Dispose();
    // Regaining focus must not revive a disposed timer: neither a callback nor the resume message
    // may follow.
    Engine().SetFocus(false);
    Engine().SetFocus(true);
    Pass(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Logged(regained), before);
}

TEST_F(OneShotTimerTest, ACallbackOnItsWayToTheMainThreadIsDroppedWithTheTimer) {
    // The optional lets the test destroy the timer at a chosen moment, between the end of its
    // chunk and the delivery of its callback.
    std::optional<OneShotTimer> timer(std::in_place, 10, Callback());
    timer->Start();
    Testing::PoolBlocker blocker;  // so the chunk's end cannot reach this frame's Update
    RunFrames(1, 10);
    blocker.Release();
    WaitForThreadPool();  // finished; the callback waits for the next Update
    ASSERT_EQ(calls, 0);
    // The callback is already queued for the main thread here. Destroying the timer has to cancel
    // it, or it would run in the next frame for an owner that is gone.
    timer.reset();
    RunFrames(2, 0.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(OneShotTimerTest, AThrowingCallbackIsLogged) {
    ConsoleCapture console;
    OneShotTimer timer(1, [] { throw std::runtime_error("callback broke"); });
    timer.Start();
    // The exception is caught where the callback is delivered, so it does not leave the frame loop
    // and appears once in the console.
    Pass(1);
    const auto lines = console.Matching("callback broke");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Exception);
}

}  // namespace
