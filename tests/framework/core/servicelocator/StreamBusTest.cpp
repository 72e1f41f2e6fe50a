/*
 * Drives a StreamBus through whole runs: Play calls the step with the lowest key, and an End on
 * the payload moves the stream to the next step or, after the last one, finishes it. The fixture's
 * Step helper records each call in steps and leaves the payload in running, so a test can hold a
 * step open and end it later with EndStep. On that base the tests check pausing, stopping, late
 * listeners, refused plays, failing steps and a bus that is destroyed before its stream. The bus
 * holds one current stream per type, which GetPayload exposes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Stream.h"
#include "framework/core/servicelocator/StreamBus.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/object/Listener.h"

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using Platform::Listener;

// Virtual inheritance lets a class that reaches IStream by several paths share one base object.
class IIntro : public virtual IStream {};
struct Intro : Stream, IIntro {
    // Declares IIntro as an interface of Intro. SetUp registers this description before the bus
    // registers the type, and the linked-interface test then plays under IIntro.
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Intro>("Tests.Framework").Interface<IIntro>(); }
};
struct Replay : Stream {
    // Multiple use keeps the listeners after a finished run, whereas Intro loses its own with the
    // default.
    bool IsMultipleUse() const override { return true; }
};

class StreamBusTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TypeInfoExtensions::RegisterType(Intro::Descriptor());
        bus.Register<Intro>(true);
        bus.Register<Replay>(false);
    }

    // A step of T that writes its name, keeps its payload for the test to end, and ends at once
    // when endAtOnce says so.
    template <typename T>
    void Step(const std::string& name, int order, bool endAtOnce = false) {
        bus.Follow<T>(Listener<Stream&>(name,
                                        [this, name, endAtOnce](Stream& payload) {
                                            // Recorded before End is called, so the order in steps
                                            // holds even if End leads into the next step before it
                                            // returns.
                                            steps.push_back(name);
                                            running = &payload;
                                            if (endAtOnce) payload.End();
                                        }),
                      order);
    }
    // The running step ends.
    void EndStep() { running->End(); }

    StreamBus bus;
    std::vector<std::string> steps;
    // Null until a first step runs, and not owning: EndStep needs the payload to be kept alive by
    // the bus or by the test's own pointer.
    Stream* running = nullptr;
};

TEST_F(StreamBusTest, TheStreamGoesFromListenerToListenerAtEachEndAndSingleUseDropsThemAfter) {
    // Followed in the order 2, 0, 1, so the expected zero, one, two can come only from the keys.
    Step<Intro>("two", 2);
    Step<Intro>("zero", 0);
    Step<Intro>("one", 1);
    auto intro = std::make_shared<Intro>();
    bus.Play(intro);
    EXPECT_EQ(steps, (std::vector<std::string>{"zero"}));
    EXPECT_EQ(intro->State, StreamState::Playing);
    EndStep();
    EndStep();
    EXPECT_EQ(steps, (std::vector<std::string>{"zero", "one", "two"}));
    // The last step has been called but not ended, so the stream is still the current one; the
    // third End finishes it and clears it.
    EXPECT_EQ(bus.GetPayload(TypeId::Of<Intro>()), intro);
    EndStep();
    EXPECT_EQ(intro->State, StreamState::Finished);
    EXPECT_EQ(bus.GetPayload(TypeId::Of<Intro>()), nullptr);
    // Its listeners went with it: a new run finishes at once.
    auto again = std::make_shared<Intro>();
    bus.Play(again);
    EXPECT_EQ(again->State, StreamState::Finished);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(StreamBusTest, AMultipleUseStreamKeepsItsListenersAndAStepMayEndBeforeItReturns) {
    Step<Replay>("first", 0, true);
    Step<Replay>("second", 1, true);
    for (int run = 0; run < 2; ++run) {
        auto replay = std::make_shared<Replay>();
        // Both steps end inside their own call, so the whole run is over when Play returns. Two
        // runs of two steps give four entries.
        bus.Play(replay);
        EXPECT_EQ(replay->State, StreamState::Finished);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(StreamBusTest, APauseTakesEffectWhenTheStepEndsAndAnUnpauseGoesOn) {
    Step<Intro>("one", 1);
    Step<Intro>("two", 2);
    auto intro = std::make_shared<Intro>();
    bus.Play(intro);
    // A pause cannot interrupt the step that is running. It stays pending until that step ends,
    // and the End then leads to Paused instead of to step two.
    bus.Pause(TypeId::Of<Intro>());
    EXPECT_EQ(intro->State, StreamState::PendingPause);
    EndStep();
    EXPECT_EQ(intro->State, StreamState::Paused);
    EXPECT_EQ(steps, (std::vector<std::string>{"one"}));
    // Unpause itself calls step two; no further End is needed, because step one has already ended.
    bus.Unpause(TypeId::Of<Intro>());
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(intro->State, StreamState::Playing);
}

TEST_F(StreamBusTest, APauseUndoneDuringTheStepLetsTheStreamGoOnWhenItEnds) {
    Step<Intro>("one", 1);
    Step<Intro>("two", 2);
    bus.Play(std::make_shared<Intro>());
    bus.Pause(TypeId::Of<Intro>());
    // Takes back the pause while it is still pending, so one End leads straight to step two.
    bus.Unpause(TypeId::Of<Intro>());
    EndStep();
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
}

TEST_F(StreamBusTest, APlayOfARunningTypeIsIgnoredAndLeavesTheNewPayloadUntouched) {
    Step<Intro>("one", 1);
    auto first = std::make_shared<Intro>();
    auto second = std::make_shared<Intro>();
    bus.Play(first);
    // Neither throws nor queues: the second payload keeps its initial state, and step one is not
    // called again.
    bus.Play(second);
    EXPECT_EQ(second->State, StreamState::PendingPlay);
    EXPECT_EQ(bus.GetPayload(TypeId::Of<Intro>()), first);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(StreamBusTest, AStepFollowedDuringARunIsCalledInALaterStepEvenBelowTheKeysCalled) {
    Step<Intro>("five", 5);
    Step<Intro>("six", 6);
    bus.Play(std::make_shared<Intro>());
    // Key 0 lies below key 5, which has already been called. The first End still picks zero, as
    // the lowest key not yet called, and the second picks six.
    Step<Intro>("zero", 0);
    EndStep();
    EndStep();
    EXPECT_EQ(steps, (std::vector<std::string>{"five", "zero", "six"}));
}

TEST_F(StreamBusTest, StopEndsTheRunAndAnEndAfterwardsActsOnTheTypesCurrentStream) {
    Step<Intro>("one", 1);
    Step<Intro>("two", 2);
    auto intro = std::make_shared<Intro>();
    bus.Play(intro);
    // The raw pointer stays valid after the stop because intro still owns the stream.
    Stream* stopped = running;
    bus.Stop(TypeId::Of<Intro>());
    // Stop removes the stream from the bus but leaves its state as it was, so Playing alone does
    // not prove that a stream is current.
    EXPECT_EQ(intro->State, StreamState::Playing);
    EXPECT_EQ(bus.GetPayload(TypeId::Of<Intro>()), nullptr);
    stopped->End();  // no stream of the type is current
    EXPECT_EQ(steps, (std::vector<std::string>{"one"}));
    // The stop dropped the single-use type's listeners.
    auto next = std::make_shared<Intro>();
    bus.Play(next);
    EXPECT_EQ(next->State, StreamState::Finished);
}

TEST_F(StreamBusTest, AnEndInAStateWithoutAContinuationIsAStreamStateError) {
    Step<Intro>("one", 1);
    auto intro = std::make_shared<Intro>();
    bus.Play(intro);
    // Set by hand to reach a state that End cannot continue from while the stream is still
    // current.
    intro->State = StreamState::PendingPlay;
    try {
        intro->End();
        FAIL() << "ended a pending stream";
    } catch (const StreamStateException& exception) {
        // The exception carries the stream's type under the key "Type", so a handler can tell
        // which stream failed.
        EXPECT_EQ(exception.Data().Get<TypeId>("Type"), TypeId::Of<Intro>());
    }
}

TEST_F(StreamBusTest, ALinkedInterfaceFinishesAtOnceAndAThrowingStepWaitsInItsStep) {
    auto viaInterface = std::make_shared<Intro>();
    // Nothing follows IIntro, so the stream finishes within Play.
    bus.Play(TypeId::Of<IIntro>(), viaInterface);
    EXPECT_EQ(viaInterface->State, StreamState::Finished);

    // The exception does not leave Play. The stream stays Playing in the failed step, and step
    // "after" waits until someone calls End.
    bus.Follow<Intro>(Listener<Stream&>("Throws", [](Stream&) { throw std::runtime_error("step failed"); }), 0);
    Step<Intro>("after", 1);
    auto intro = std::make_shared<Intro>();
    bus.Play(intro);
    EXPECT_EQ(intro->State, StreamState::Playing);
    EXPECT_TRUE(steps.empty());
    intro->End();
    EXPECT_EQ(steps, (std::vector<std::string>{"after"}));
}

TEST_F(StreamBusTest, AnEndAfterTheBusIsGoneDoesNothing) {
    auto gone = std::make_unique<StreamBus>();
    gone->Register<Intro>(false);
    gone->Follow<Intro>(Listener<Stream&>("Step", [](Stream&) {}), 0);
    auto intro = std::make_shared<Intro>();
    gone->Play(intro);
    // The test's pointer keeps the stream alive past its bus, so End has to cope without one. The
    // state stays Playing, as nothing is left to advance it.
    gone.reset();
    intro->End();
    EXPECT_EQ(intro->State, StreamState::Playing);
}

}  // namespace
}  // namespace FrameworkTests
