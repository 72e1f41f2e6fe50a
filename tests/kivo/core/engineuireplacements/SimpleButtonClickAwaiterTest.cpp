/*
 * Checks how a coroutine waits for a button click: the await adds a handler to the button's
 * Clicked event, and a click or a cancellation removes it and ends the wait once. A wait begun on
 * the main thread resumes at the next update, not inside the click or the cancel, so the tests run
 * a frame before they look at the result. The tests read the handler count to see whether a wait
 * is still subscribed, and an Outcome filled in by the coroutine to see how, when and on which
 * thread it ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/engineuireplacements/SimpleButtonClickAwaiterExtensions.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleButton;
using Kivo::Core::EngineUIReplacements::SimpleButtonClickAwaiter;
using Kivo::Core::EngineUIReplacements::WaitClick;
using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::Task;

// How a wait ended.
struct Outcome {
    int resumes = 0;
    bool canceled = false;
    bool tokenCarried = false;
    // Stays -1 until the wait resumes, so it cannot be mistaken for a real frame.
    int frame = -1;
    std::thread::id thread;
};

// Catches just the cancellation; other exceptions, such as those for a missing button, leave the
// coroutine and fault its task.
Task<> AwaitClick(SimpleButton* button, CancellationToken token, Outcome* outcome) {
    try {
        co_await WaitClick(button, token);
    } catch (const Platform::OperationCanceledException& e) {
        outcome->canceled = true;
        // A default token cannot be cancelled, so true here means the exception brought a token
        // from a real source.
        outcome->tokenCarried = e.Token().CanBeCanceled();
    }
    // Reached after a click and after a cancellation alike, so a count of 1 means the wait ended
    // exactly once, whichever way.
    ++outcome->resumes;
    outcome->frame = Platform::Time::FrameCount();
    outcome->thread = std::this_thread::get_id();
}

class ClickAwaiterTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        button = Platform::GameObject::Create("OK")->AddComponent<SimpleButton>();
        // This permanent handler makes 1 the resting handler count and 2 the count while one wait
        // is pending, and it shows that other listeners still get their clicks.
        button->Clicked.Add([this] { ++otherClicks; });
        RunFrames(1);
    }

    SimpleButton* button = nullptr;
    int otherClicks = 0;
    Outcome outcome;
};

TEST_F(ClickAwaiterTest, AClickResumesAtTheNextUpdateNotInsideTheClick) {
    Task<> wait = AwaitClick(button, {}, &outcome);
    EXPECT_EQ(button->Clicked.Count(), 2u);
    button->Press();
    EXPECT_EQ(outcome.resumes, 0) << "not inside the click";
    EXPECT_EQ(button->Clicked.Count(), 1u) << "the wait's handler left with the click";
    RunFrames(2);
    EXPECT_EQ(outcome.resumes, 1);
    // SetUp ran frame 1, and RunFrames(2) ran frames 2 and 3; the wait must resume in the first of
    // them.
    EXPECT_EQ(outcome.frame, 2);
    EXPECT_FALSE(outcome.canceled);
    EXPECT_EQ(otherClicks, 1);
    button->Press();
    RunFrames(1);
    EXPECT_EQ(outcome.resumes, 1) << "one wait takes one click";
}

TEST_F(ClickAwaiterTest, AnAlreadyCancelledTokenResumesOnceWithTheCancellationAndSubscribesNothing) {
    CancellationTokenSource source;
    source.Cancel();
    Task<> wait = AwaitClick(button, source.Token(), &outcome);
    EXPECT_EQ(outcome.resumes, 0) << "the await always suspends";
    EXPECT_EQ(button->Clicked.Count(), 1u);
    RunFrames(1);
    // A click after the cancelled wait has ended must not resume it a second time.
    button->Press();
    RunFrames(2);
    EXPECT_EQ(outcome.resumes, 1);
    EXPECT_TRUE(outcome.canceled);
    EXPECT_TRUE(outcome.tokenCarried);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(ClickAwaiterTest, CancellingWhileWaitingUnsubscribesAndALaterClickReachesOthersOnly) {
    CancellationTokenSource source;
    Task<> wait = AwaitClick(button, source.Token(), &outcome);
    source.Cancel();
    EXPECT_EQ(button->Clicked.Count(), 1u);
    EXPECT_EQ(outcome.resumes, 0) << "not inside Cancel";
    RunFrames(1);
    EXPECT_EQ(outcome.resumes, 1);
    EXPECT_TRUE(outcome.canceled);
    button->Press();
    RunFrames(1);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(outcome.resumes, 1);
}

// The click has already removed the handler and scheduled the resumption when Cancel arrives, so
// the token has to be looked at again when the wait resumes and not just while it is pending.
TEST_F(ClickAwaiterTest, ACancellationBeforeTheResumptionWinsOverAnEarlierClick) {
    CancellationTokenSource source;
    Task<> wait = AwaitClick(button, source.Token(), &outcome);
    button->Press();
    source.Cancel();
    RunFrames(1);
    EXPECT_EQ(outcome.resumes, 1);
    EXPECT_TRUE(outcome.canceled);
}

TEST_F(ClickAwaiterTest, ACancelFromAnotherThreadResumesOnTheMainThreadAtTheNextUpdate) {
    CancellationTokenSource source;
    Task<> wait = AwaitClick(button, source.Token(), &outcome);
    // Joining first makes sure the cancellation is complete, so a resumption made directly on that
    // thread would already show in the next check.
    std::thread([&source] { source.Cancel(); }).join();
    EXPECT_EQ(outcome.resumes, 0);
    RunFrames(1);
    EXPECT_EQ(outcome.resumes, 1);
    EXPECT_TRUE(outcome.canceled);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    // Counted after the frame, since the handler is removed on the main thread and not on the
    // cancelling one.
    EXPECT_EQ(button->Clicked.Count(), 1u) << "unsubscribed on the main thread";
}

// The awaiter is taken by value, so it lives in the coroutine's frame and remains valid across
// both suspensions.
Task<> AwaitTwice(SimpleButtonClickAwaiter click, int* resumes) {
    co_await click;
    ++*resumes;
    co_await click;
    ++*resumes;
}

TEST_F(ClickAwaiterTest, EachAwaitOfTheSameValueWaitsForItsOwnClick) {
    int resumes = 0;
    Task<> wait = AwaitTwice(WaitClick(button), &resumes);
    button->Press();
    // The second await begins only when the first has resumed, so a frame must pass before the
    // next Press or that click would find no handler.
    RunFrames(1);
    EXPECT_EQ(resumes, 1);
    button->Press();
    RunFrames(1);
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(ClickAwaiterTest, AButtonThatIsGoneAtTheAwaitFailsIt) {
    Task<> unset = AwaitClick(nullptr, {}, &outcome);
    // The coroutine runs at once up to its first suspension, so the failure is visible without
    // running a frame.
    EXPECT_TRUE(unset.IsFaulted());
    EXPECT_THROW(unset.GetResult(), Platform::NullReferenceException);
    Platform::DestroyImmediate(button->GetGameObject());
    Task<> destroyed = AwaitClick(button, {}, &outcome);
    // A destroyed button gives a different exception from one that was never set.
    EXPECT_THROW(destroyed.GetResult(), Platform::MissingReferenceException);
}

TEST_F(ClickAwaiterTest, AButtonDestroyedWhileWaitedOn) {
    CancellationTokenSource source;
    Outcome withToken;
    Task<> untokened = AwaitClick(button, {}, &outcome);
    Task<> tokened = AwaitClick(button, source.Token(), &withToken);
    Platform::DestroyImmediate(button->GetGameObject());
    // The task is cancelled from outside without resuming the coroutine, so its catch block does
    // not run and the outcome stays untouched.
    EXPECT_TRUE(untokened.IsCanceled()) << "nothing can resume it any more";
    EXPECT_EQ(outcome.resumes, 0);
    EXPECT_FALSE(tokened.IsCompleted()) << "the token can still end it";
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(withToken.canceled);
    EXPECT_TRUE(tokened.IsCompleted());
}

Task<> AwaitOnAWorker(SimpleButton* button, Outcome* outcome) {
    // Moving to a pool thread before the wait begins means that the await finds no main-thread
    // context to return to.
    co_await Platform::SwitchToThreadPool();
    co_await WaitClick(button);
    ++outcome->resumes;
    outcome->thread = std::this_thread::get_id();
}

TEST_F(ClickAwaiterTest, AWaitStartedOffTheMainThreadResumesOnTheClickingThread) {
    Task<> wait = AwaitOnAWorker(button, &outcome);
    // The worker subscribes at its own time, so the test polls until the handler count reaches 2;
    // the deadline turns a wait that never subscribes into a failure instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (button->Clicked.Count() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(button->Clicked.Count(), 2u);
    button->Press();
    // Checked straight after Press with no frame in between, because the coroutine continues on
    // the thread that raised the click.
    EXPECT_EQ(outcome.resumes, 1) << "inside the click: there is no main-thread context to go back to";
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
}

}  // namespace
