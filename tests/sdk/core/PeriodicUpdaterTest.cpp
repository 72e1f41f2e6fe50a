/*
 * Checks when the periodic updater calls its listeners. Each test registers listeners with an
 * interval, a flag for running on pause and the pause causes they accept, then moves time with
 * RunFrames and looks at what was called. Listeners write into vectors held by the fixture or the
 * test, and the updater's table is shared static state. Frame lengths are chosen so that sums land
 * clearly before, on or after an interval.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PeriodicUpdater.h"
#include "support/AllocationCounter.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::PeriodicUpdater;
using Listener = PeriodicUpdater::UpdateListener;

class PeriodicUpdaterTest : public SdkTest {
protected:
    // A listener that notes each call's elapsed seconds and the frame count at it.
    Listener Noting(std::vector<float>& calls) {
        // The vector is captured by reference, so it must outlive the listener's registration.
        return Listener("Noting", [&calls](float elapsed) { calls.push_back(elapsed); });
    }
    // Held by the fixture, so that it outlives the test body in which the listener is registered.
    std::vector<float> calls;
};

TEST_F(PeriodicUpdaterTest, AListenerRunsOnceItsIntervalHasPassedAndStartsAgainFromZero) {
    PeriodicUpdater::AddPeriodicUpdateListener(Noting(calls), 5, false, PauseReason::All);
    // 12 frames of 0.4 s make 4.8 s, just short of the interval of 5 s.
    RunFrames(12, 0.4);
    EXPECT_TRUE(calls.empty());
    RunFrames(1, 0.4);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 5.2f, 1e-4) << "the 13th frame";
    // Another 4.8 s. Had the 0.2 s been carried over, the sum would be 5.0 s and the listener
    // would already have run a second time.
    RunFrames(12, 0.4);
    EXPECT_EQ(calls.size(), 1u) << "the 0.2 s beyond the interval were dropped";
    RunFrames(1, 0.4);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PeriodicUpdaterTest, WhilePausedOnlyListenersForTheCausesInForceCount) {
    struct Case {
        const char* name;
        bool updateOnPause;
        PauseReason valid;
        PauseReason cause;
        bool counts;
    };
    const Case cases[] = {
        {"not on pause", false, PauseReason::All, PauseReason::Interstitial, false},
        {"for the cause", true, PauseReason::Interstitial, PauseReason::Interstitial, true},
        {"for another cause", true, PauseReason::Interstitial, PauseReason::Purchase, false},
        {"for every cause", true, PauseReason::All, PauseReason::Unknown, true},
    };
    for (const Case& c : cases) {
        std::vector<float> seen;
        const Listener listener = Noting(seen);
        PeriodicUpdater::AddPeriodicUpdateListener(listener, 1, c.updateOnPause, c.valid);
        // Brings the count to 0.75 s of 1 s. A listener that counts during the pause runs in its
        // first paused frame; a skipped one stays at 0.75 s and runs in the single frame after the
        // resume. Both have therefore run exactly once at the end.
        RunFrames(3, 0.25);
        AppPauseTracker::NotifyPause(c.cause);
        RunFrames(3, 0.25);
        EXPECT_EQ(seen.empty(), !c.counts) << c.name;
        AppPauseTracker::NotifyResume(c.cause);
        RunFrames(1, 0.25);
        EXPECT_EQ(seen.size(), 1u) << c.name << ": a skipped listener goes on from where it was";
        // The listener refers to this round's vector, which is gone after the closing brace, so it
        // has to be removed first.
        PeriodicUpdater::RemovePeriodicUpdateListener(listener);
    }
}

TEST_F(PeriodicUpdaterTest, ChangesDuringTheWalkTakeEffectAfterIt) {
    std::vector<std::string> order;
    const Listener added("Added", [&](float) { order.push_back("added"); });
    // Declared before it is assigned, because the lambda captures it by reference in order to
    // remove itself.
    Listener self;
    self = Listener("RemovesItself", [&](float) {
        order.push_back("self");
        PeriodicUpdater::RemovePeriodicUpdateListener(self);
        PeriodicUpdater::AddPeriodicUpdateListener(added, 0, false, PauseReason::All);
    });
    PeriodicUpdater::AddPeriodicUpdateListener(self, 0, false, PauseReason::All);
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"self"})) << "the addition runs from the next walk";
    RunFrames(1);
    // The second frame adds only "added", which shows that the removal took effect too.
    EXPECT_EQ(order, (std::vector<std::string>{"self", "added"}));
    EXPECT_FALSE(PeriodicUpdater::HasListener(self));
}

TEST_F(PeriodicUpdaterTest, AddingAListenerAgainRestartsItsCountInItsPlace) {
    std::vector<std::string> order;
    const Listener first("First", [&](float) { order.push_back("first"); });
    const Listener second("Second", [&](float) { order.push_back("second"); });
    PeriodicUpdater::AddPeriodicUpdateListener(first, 1, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(second, 1, false, PauseReason::All);
    // An empty listener is accepted here without disturbing the order of the other two.
    PeriodicUpdater::AddPeriodicUpdateListener(Listener(), 1, false, PauseReason::All);
    RunFrames(3, 0.25);
    // Sets the first listener back from 0.75 s to 0, while the second reaches 1 s in the next
    // frame and runs alone.
    PeriodicUpdater::AddPeriodicUpdateListener(first, 1, false, PauseReason::All);
    RunFrames(1, 0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));
    // The first listener now reaches 1 s and runs; the second stands at 0.75 s after its own run.
    RunFrames(3, 0.25);
    PeriodicUpdater::AddPeriodicUpdateListener(second, 0.25, false, PauseReason::All);
    RunFrames(1, 0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "second"})) << "the table keeps its order";
}

TEST_F(PeriodicUpdaterTest, AFailingListenerLeavesTheOthersRunning) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    // Registered ahead of the noting listener, so its exception is thrown before the other one's
    // turn.
    PeriodicUpdater::AddPeriodicUpdateListener(Listener("Broken", [](float) { throw std::runtime_error("tick"); }), 0,
                                               false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(Noting(calls), 0, false, PauseReason::All);
    RunFrames(2);
    EXPECT_EQ(calls.size(), 2u);
    // Two entries for two frames: a listener that throws stays registered and is called again.
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Broken method is broken.").size(), 2u);
}

TEST_F(PeriodicUpdaterTest, AWalkAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counts allocations in the sanitized build only";
    int ticks = 0;
    for (int i = 0; i < 5; ++i)
        PeriodicUpdater::AddPeriodicUpdateListener(Listener("Tick", [&ticks](float) { ++ticks; }), i * 0.01f, false,
                                                   PauseReason::All);
    // Lets allocations that happen only in the first walks take place before counting starts.
    RunFrames(3);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 60; ++i) PeriodicUpdater::PeriodicUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    // Guards against a walk that allocates nothing because it calls nobody. The listener with
    // interval 0 is due in each walk, so it alone passes 60 together with the frames run before.
    EXPECT_GT(ticks, 60);
}

}  // namespace
}  // namespace SdkTests
