/*
 * Checks a runner that plays tween factories one after another, optionally in a loop. Factories
 * made by Step and Instant append their name to a shared list when called, so the list shows which
 * steps began and in what order. Starting the chain calls the first factory at once, and later
 * ones follow as ticks of a quarter second complete the running tween.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/misc/TweenRunner.h"
#include "platform/task/CancellationTokenSource.h"

namespace {

using namespace Kivo::Systems::TweenSystem;
using Main::TweenHandle;
using Tweens::Misc::TweenRunner;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class TweenRunnerTest : public TweenTesting::TweenTest {
protected:
    // A step that records its name and waits for the given seconds (it completes at the first tick
    // strictly after them).
    TweenRunner::TweenFactory Step(std::string name, float seconds) {
        // The name is captured by copy because the runner calls the factory long after Step has
        // returned, and in a loop more than once.
        return [this, name, seconds] {
            started.push_back(name);
            return Tweens::DelayTween::New(seconds);
        };
    }
    // A step that records its name and starts nothing.
    TweenRunner::TweenFactory Instant(std::string name) {
        // Returns an empty handle, which the runner treats as a step that is already over.
        return [this, name] {
            started.push_back(name);
            return TweenHandle();
        };
    }

    std::vector<std::string> started;
};

TEST_F(TweenRunnerTest, ALoopingChainRunsItsStepsInTurnUntilItsTokenIsCancelled) {
    Platform::CancellationTokenSource source;
    // The 0.4 s of a need two ticks (0.5 s), the 0.2 s of b just one. The next step starts in the
    // same tick in which the previous one completes.
    TweenRunner::New(Step("a", 0.4f)).Then(Step("b", 0.2f)).Run(true, source.Token());
    EXPECT_THAT(started, ElementsAre("a"));
    Tick(2);  // a completes
    EXPECT_THAT(started, ElementsAre("a", "b"));
    Tick();  // b completes, a again
    EXPECT_THAT(started, ElementsAre("a", "b", "a"));
    source.Cancel();
    Tick(8);
    EXPECT_THAT(started, ElementsAre("a", "b", "a"));
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

TEST_F(TweenRunnerTest, AChainThatDoesNotLoopEndsAfterItsLastStep) {
    // The step in the middle starts no tween and must not hold up the chain.
    TweenRunner::New(Step("a", 0.2f)).Then(Instant("b")).Then(Step("c", 0.2f)).Run(false);
    Tick(8);
    EXPECT_THAT(started, ElementsAre("a", "b", "c"));
}

TEST_F(TweenRunnerTest, ALoopingChainWhosePassStartsNoRunningTweenStopsWithAnError) {
    // Looping over steps that all end at once would spin forever inside Run, so the runner gives
    // up after one pass with an error.
    TweenRunner::New(Instant("a")).Then(Instant("b")).Run(true);
    EXPECT_THAT(started, ElementsAre("a", "b"));
    auto errors = ConsoleErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr("started no running tween"));

    // One running step in the pass is enough to go on.
    started.clear();
    Platform::CancellationTokenSource source;
    TweenRunner::New(Instant("a")).Then(Step("b", 0.2f)).Run(true, source.Token());
    // Run itself starts a and b; each of the two ticks then completes b and begins another pass,
    // which makes three pairs.
    Tick(2);
    EXPECT_THAT(started, ElementsAre("a", "b", "a", "b", "a", "b"));
    source.Cancel();
}

TEST_F(TweenRunnerTest, ALongLoopKeepsAtMostOneRegistrationOnItsToken) {
    Platform::CancellationTokenSource source;
    TweenRunner::New(Step("a", 0.2f)).Then(Step("b", 0.2f)).Run(true, source.Token());
    // Forty ticks complete forty steps. If each step left its callback registered on the token,
    // the count would grow with the loop.
    Tick(40);
    EXPECT_LE(source.Token().RegisteredCallbackCountForTests(), 1u);
    source.Cancel();
}

TEST_F(TweenRunnerTest, NoStepsOrACancelledTokenStartNothing) {
    // The error comes from Start, not from a later tick.
    TweenRunner empty({}, true);
    empty.Start();
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("No tweens provided to LooperTween"));

    Platform::CancellationTokenSource source;
    // Cancelled before the chain begins, so not even the first factory may be called.
    source.Cancel();
    TweenRunner::New(Step("a", 0.25f)).Run(true, source.Token());
    EXPECT_THAT(started, SizeIs(0));
}

TEST_F(TweenRunnerTest, RunningFromAStepThatDoesNotExistEndsTheChain) {
    // The one step has index 0, so 3 lies past the end and -1 before the start. Both must return
    // without calling a factory.
    TweenRunner runner({Step("a", 0.25f)}, false);
    runner.Run(3);
    runner.Run(-1);
    EXPECT_THAT(started, SizeIs(0));
}

}  // namespace
