/*
 * Tests the tween pools through TweenAdmin: which slot and generation a tween gets, how a pool
 * grows and goes idle, and what happens when tweens or callbacks fail, cancel or add others. The
 * tweens are probes whose step returns whether they are finished. A tick takes the pools one after
 * another; in a pool it first runs the updates, then a finishing pass that calls completion
 * callbacks and frees slots. Callbacks write to the events list, whose order the tests compare.
 * Many expectations name exact slots and so rely on starting with fresh pools.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/app/LogType.h"
#include "platform/object/Exceptions.h"
#include "support/AllocationCounter.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using ::testing::StartsWith;
using Strings = std::vector<std::string>;

class TweenAdminTest : public TweenTest {
protected:
    // The probe type picks the pool, so tests that need several pools pass different kinds.
    template <typename Kind = ProbeTween>
    static TweenHandle Add(ProbeTween::Step step) {
        Kind tween(std::move(step));
        return TweenAdmin::AddTween(tween);
    }
    // A tween that notes its updates under a name and then reports `finish`.
    template <typename Kind = ProbeTween>
    TweenHandle AddNoting(const std::string& name, const bool& finish) {
        // The flag is captured by reference, so a test can change it while the tween runs, and it
        // has to live as long as the tween is updated.
        TweenHandle handle = Add<Kind>([this, name, &finish](ProbeTween&) {
            events.push_back("update " + name);
            return finish;
        });
        TweenAdmin::AddOnComplete(handle, [this, name] { events.push_back("complete " + name); });
        TweenAdmin::AddOnCancel(handle, [this, name] { events.push_back("cancel " + name); });
        return handle;
    }
    // The result is used without a check, so a ProbeTween must have been added before this or
    // Capacity is called.
    static int MaxIndex() { return TweenAdmin::PoolInfoForTests<ProbeTween>()->InclusiveMaxIndex; }
    static int Capacity() { return TweenAdmin::PoolInfoForTests<ProbeTween>()->Capacity; }
    static std::pair<int, unsigned> Slot(const TweenHandle& handle) { return {handle.Index, handle.Generation}; }

    // These are members because AddNoting keeps a reference to its flag; a literal true passed
    // there would be a temporary that is gone by the first update.
    const bool yes = true;
    const bool no = false;
    Strings events;
};

TEST_F(TweenAdminTest, FreedSlotsAreReusedAfterTheSlotJustFilledUnderANewGeneration) {
    bool finishFirst = false;
    TweenHandle first = Add(FinishWhen(finishFirst));
    EXPECT_EQ(Slot(first), (std::pair{0, 0u}));
    finishFirst = true;
    Tick();
    // The slot for an add is settled by the add before it. The first add filled slot 0 and moved
    // on to 1, so this one takes 1 although 0 is free again, then finds 0 for the third, which
    // gets it with generation 1.
    TweenHandle second = Add(Running());
    TweenHandle third = Add(Running());
    EXPECT_EQ(Slot(second), (std::pair{1, 0u}));
    EXPECT_EQ(Slot(third), (std::pair{0, 1u}));
}

TEST_F(TweenAdminTest, ASlotFreedAfterAnAddIsFoundByTheNextAddAndFilledByTheOneAfter) {
    bool finishSlot1 = false;
    for (int i = 0; i < 5; ++i) Add(i == 1 ? FinishWhen(finishSlot1) : Running());
    EXPECT_EQ(TweenAdmin::PoolInfoForTests<ProbeTween>()->AddPointer, 5);
    finishSlot1 = true;
    Tick();
    std::vector<int> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(Add(Running()).Index);
    // The add pointer already stood at 5 when slot 1 was freed. The first add fills 5 and finds 1,
    // the second fills 1 and finds 6, the third fills 6.
    EXPECT_EQ(slots, (std::vector<int>{5, 1, 6}));
}

TEST_F(TweenAdminTest, TheHundredthRunningTweenDoublesThePoolAndEveryHandleStillWorks) {
    std::vector<TweenHandle> handles;
    for (int i = 0; i < 99; ++i) handles.push_back(Add(Running()));
    EXPECT_EQ(Capacity(), 100);
    EXPECT_TRUE(console.Matching("Increasing capacity").empty());

    // This add fills index 99, the last of 100 slots, and the pool grows in the same call, before
    // a further tween needs the room. The 200th tween does the same at index 199.
    handles.push_back(Add(Running()));
    EXPECT_EQ(handles.back().Index, 99);
    EXPECT_EQ(Capacity(), 200);
    for (int i = 0; i < 100; ++i) handles.push_back(Add(Running()));
    EXPECT_EQ(Capacity(), 400);

    auto lines = console.Matching("Increasing capacity");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Increasing capacity from 100 to 200 for ProbeTween");
    EXPECT_EQ(lines[0].type, Platform::LogType::Log);
    EXPECT_EQ(lines[1].text, "Increasing capacity from 200 to 400 for ProbeTween");
    // Growth must keep each tween at its index and generation, since handles given out earlier
    // refer to it by these.
    for (std::size_t i = 0; i < handles.size(); ++i) {
        EXPECT_EQ(handles[i].Index, static_cast<int>(i));
        EXPECT_TRUE(handles[i].IsActive_ReadOnly()) << i;
    }
}

TEST_F(TweenAdminTest, TheMaxIndexIsAnUpperBoundThatOnlyTheFinishingPassLowers) {
    std::array<bool, 6> finish{};
    for (int i = 0; i < 6; ++i) Add(FinishWhen(finish[i]));
    finish[3] = finish[4] = finish[5] = true;
    Tick();
    // Slots 3, 4 and 5 finish in one pass, and the bound ends one below the highest of them, at 4,
    // although slot 2 is the highest still running. It may therefore lie above the last running
    // tween but must not lie below it.
    EXPECT_EQ(MaxIndex(), 4);
    finish[2] = true;
    Tick();
    // Slot 2 is now the highest one taken, so its finish brings the bound from 4 straight to 1.
    EXPECT_EQ(MaxIndex(), 1);

    // Cancels never lower it; a finishing pass that finds nothing running sets it to -1.
    ThirdProbe a(Running()), b(Running()), c(Running());
    // The declarators are evaluated from left to right, so low, middle and high get slots 0, 1 and
    // 2 of a pool the steps above have not touched.
    TweenHandle low = TweenAdmin::AddTween(a), middle = TweenAdmin::AddTween(b), high = TweenAdmin::AddTween(c);
    high.Cancel();
    middle.Cancel();
    Tick();
    EXPECT_EQ(TweenAdmin::PoolInfoForTests<ThirdProbe>()->InclusiveMaxIndex, 2);
    low.Cancel();
    Tick();
    EXPECT_EQ(TweenAdmin::PoolInfoForTests<ThirdProbe>()->InclusiveMaxIndex, -1);

    // Slots 0 and 1 finishing together leave the bound at 0 until a pass finds nothing running.
    finish[0] = finish[1] = true;
    Tick();
    EXPECT_EQ(MaxIndex(), 0);
    Tick();
    EXPECT_EQ(MaxIndex(), -1);
}

TEST_F(TweenAdminTest, ALastTweenFinishingAloneInSlotZeroIdlesThePoolInThatPass) {
    Add(FinishAtOnce());
    Tick();
    // One below slot 0 is -1, the idle value itself, so no further pass is needed here, unlike
    // when slots 0 and 1 finish together.
    EXPECT_EQ(MaxIndex(), -1);
}

TEST_F(TweenAdminTest, PoolsTickInOrderOfFirstUseAndEachCompletesInSlotOrderAfterItsUpdates) {
    // SecondProbe is used first, so its pool is updated and completed before the ProbeTween pool
    // has its first update.
    AddNoting<SecondProbe>("B0", yes);
    AddNoting("A0", yes);
    AddNoting("A1", no);
    AddNoting("A2", yes);
    Tick();
    EXPECT_EQ(events, (Strings{"update B0", "complete B0", "update A0", "update A1", "update A2", "complete A0",
                               "complete A2"}));
}

TEST_F(TweenAdminTest, AFailingUpdateIsLoggedAndCompletesItsTweenWhileOthersRunOn) {
    TweenHandle failing = Add([](ProbeTween&) -> bool { throw std::runtime_error("boom"); });
    TweenAdmin::AddOnComplete(failing, [this] { events.push_back("complete"); });
    TweenAdmin::AddOnCancel(failing, [this] { events.push_back("cancel"); });
    TweenHandle other = AddNoting("other", no);
    Tick();

    Strings errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, as the text goes on with the place in the code where the error
    // was logged. "Build @ Probe.cs:7" is the tween's debug information.
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while updating ProbeTween at index 0. "
                                      "Build @ Probe.cs:7\n\nException:\nstd::runtime_error: boom "
                                      "(TweenContainer->Update:"));
    // The exception counts as a finish: the slot is completed, not cancelled, and that waits for
    // the finishing pass, after the other tween's update.
    EXPECT_EQ(events, (Strings{"update other", "complete"}));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenAdminTest, AFailingCompletionCallbackStopsItsSlotsCallbacksOnly) {
    AddNoting("A0", yes);
    TweenHandle failing = AddNoting("A1", yes);
    TweenAdmin::AddOnComplete(failing, [] { throw std::runtime_error("callback failed"); });
    TweenAdmin::AddOnComplete(failing, [this] { events.push_back("after the failure"); });
    AddNoting("A2", yes);
    Tick();

    Strings errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while completing ProbeTween at index 1. "
                                      "Build @ Probe.cs:7\n\nException:\nstd::runtime_error: callback failed "
                                      "(TweenContainer->FinishUpdate:"));
    // "complete A1" was added by AddNoting before the throwing callback and so still runs, while
    // the one added after it is skipped. The failing slot is freed all the same, and slot 2
    // completes.
    EXPECT_EQ(events, (Strings{"update A0", "update A1", "update A2", "complete A0", "complete A1", "complete A2"}));
    EXPECT_FALSE(failing.IsActive());
}

TEST_F(TweenAdminTest, AFailingCancelCallbackReachesTheCancellerAndLeavesTheTweenRunning) {
    bool finish = false;
    TweenHandle tween = AddNoting("A", finish);
    TweenAdmin::AddOnCancel(tween, [] { throw std::runtime_error("cancel failed"); });
    TweenAdmin::AddOnCancel(tween, [this] { events.push_back("after the failure"); });

    TweenHandle canceller = tween;
    // Unlike errors in updates and completions, this one is thrown to whoever cancels, and the
    // tween stays active.
    EXPECT_THROW(canceller.Cancel(), std::runtime_error);
    EXPECT_TRUE(tween.IsActive());
    // The cancel callbacks are all still there.
    EXPECT_THROW(TweenAdmin::CancelTween(tween), std::runtime_error);
    EXPECT_EQ(events, (Strings{"cancel A", "cancel A"}));

    finish = true;
    Tick();
    // The tween can still complete as usual after two failed cancels, and its completion does not
    // run the cancel callbacks.
    EXPECT_EQ(events, (Strings{"cancel A", "cancel A", "update A", "complete A"}));
}

TEST_F(TweenAdminTest, ATweenCancelledInItsOwnUpdateIsFreedAtOnceAndNeverCompletes) {
    TweenHandle self;
    bool activeAfterCancel = true;
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    {
        // The shared pointer is moved into the step, so once the local tween goes out of scope the
        // pool's copy is its last owner. The weak pointer can then show when the pool lets go of
        // it.
        ProbeTween tween([&, held = std::move(held)](ProbeTween&) {
            TweenHandle copy = self;
            copy.Cancel();
            activeAfterCancel = TweenAdmin::IsTweenActive(self);
            // The step reports a finish after its slot was freed; the finishing pass must not
            // complete or free that slot again.
            return true;
        });
        self = TweenAdmin::AddTween(tween);
    }
    TweenAdmin::AddOnComplete(self, [this] { events.push_back("complete"); });
    TweenAdmin::AddOnCancel(self, [this] { events.push_back("cancel"); });
    Tick();

    EXPECT_EQ(events, Strings{"cancel"});
    EXPECT_FALSE(activeAfterCancel);
    // What the freed tween held is let go with it.
    EXPECT_TRUE(watch.expired());
    // Freed once: the finishing pass left the slot alone.
    Add(Running());
    // The first add takes slot 1 and the second comes back to slot 0. Generation 1 means one
    // release; a second one would have made it 2.
    EXPECT_EQ(Slot(Add(Running())), (std::pair{0, 1u}));
}

TEST_F(TweenAdminTest, TweensAddedByATweenThatFreedItselfInItsUpdateNeverShareItsSlot) {
    for (int i = 0; i < 3; ++i) Add(Running());
    TweenHandle self;
    std::vector<TweenHandle> added;
    int addedUpdates = 0;
    self = Add([&](ProbeTween& tween) {
        if (tween.updates == 1) {
            TweenHandle copy = self;
            copy.Cancel();
            // Two adds are needed: self sits in slot 3, the first add takes 4, and the second
            // would by the usual search be due the freed slot 3. That slot has to stay out of use
            // until the running update has returned.
            for (int i = 0; i < 2; ++i) added.push_back(Add([&addedUpdates](ProbeTween&) { return ++addedUpdates, false; }));
        }
        return true;
    });
    Tick();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_NE(added[0].Index, self.Index);
    EXPECT_NE(added[1].Index, self.Index);
    Tick();
    EXPECT_TRUE(added[0].IsActive());
    EXPECT_TRUE(added[1].IsActive());
    // Both added tweens lie above slot 3, so they are updated in the tick that added them and
    // again in the next: 2 + 2.
    EXPECT_EQ(addedUpdates, 4);
}

TEST_F(TweenAdminTest, TheTickRefusesToRunInsideItself) {
    bool refused = false;
    Add([&](ProbeTween&) {
        try {
            TweenAdmin::EarlyUpdate();
        } catch (const Platform::InvalidOperationException&) {
            // The exception is caught inside the step, since one that left it would be logged as a
            // failing update and would finish the tween.
            refused = true;
        }
        return false;
    });
    Tick();
    EXPECT_TRUE(refused);
}

TEST_F(TweenAdminTest, ACompletionCallbackThatCancelsItsTweenStillRunsTheRestAndRaisesTheGenerationTwice) {
    TweenHandle tween = Add(FinishAtOnce());
    TweenAdmin::AddOnComplete(tween, [this, tween]() mutable {
        events.push_back("complete 1");
        tween.Cancel();
        events.push_back("cancelled");
    });
    TweenAdmin::AddOnCancel(tween, [this] { events.push_back("cancel"); });
    TweenAdmin::AddOnComplete(tween, [this] { events.push_back("complete 2"); });
    Tick();

    // During its completion callbacks the tween can still be cancelled, so the cancel callbacks
    // run in the middle, and the remaining completion callbacks follow.
    EXPECT_EQ(events, (Strings{"complete 1", "cancel", "cancelled", "complete 2"}));
    Add(Running());
    // The cancel and the end of the completion each raise the generation of slot 0 once, hence 2.
    EXPECT_EQ(Slot(Add(Running())), (std::pair{0, 2u}));
}

TEST_F(TweenAdminTest, ALowerSlotsCompletionThatCancelsAHigherFinishedTweenLeavesItOnlyItsCancelCallbacks) {
    TweenHandle low = AddNoting("low", yes);
    TweenHandle high = AddNoting("high", yes);
    TweenAdmin::AddOnComplete(low, [high]() mutable { high.Cancel(); });
    Tick();
    // Both tweens had reported their finish in the update pass, but the cancel comes before the
    // finishing pass reaches slot 1, so "complete high" is missing.
    EXPECT_EQ(events, (Strings{"update low", "update high", "complete low", "cancel high"}));
}

TEST_F(TweenAdminTest, ATweenAddedDuringAFinishingPassIsUpdatedInTheTickOnlyWhenItsPoolIsStillToCome) {
    int sameKind = 0, laterKind = 0, newKind = 0;
    auto counting = [](int& count) {
        // Capturing the reference parameter by reference binds to the caller's counter, not to the
        // parameter, so the step stays valid after this lambda returns.
        return [&count](ProbeTween&) {
            ++count;
            return false;
        };
    };
    TweenHandle first = Add(FinishAtOnce());
    // This makes the SecondProbe pool exist before the tick, while the ThirdProbe pool is first
    // made inside it and has to wait for the next tick.
    Add<SecondProbe>(Running());
    TweenHandle added;
    TweenAdmin::AddOnComplete(first, [&] {
        added = Add(counting(sameKind));
        Add<SecondProbe>(counting(laterKind));
        Add<ThirdProbe>(counting(newKind));
    });
    Tick();
    EXPECT_TRUE(added.IsActive());
    EXPECT_EQ((std::array{sameKind, laterKind, newKind}), (std::array{0, 1, 0}));
    Tick();
    EXPECT_EQ((std::array{sameKind, laterKind, newKind}), (std::array{1, 2, 1}));
}

TEST_F(TweenAdminTest, ATweenAddedDuringTheUpdatePassIsUpdatedInItOnlyAboveTheCurrentSlot) {
    bool finishSlot0 = false;
    int above = 0, below = 0;
    bool adding = false;
    Add(FinishWhen(finishSlot0));
    Add([&](ProbeTween&) {
        if (adding) {
            adding = false;
            // Slot 0 was freed one tick earlier and the add pointer stands at 2. The first add
            // therefore goes to slot 2, above this tween in slot 1, and the second to slot 0,
            // which the pass has already gone by.
            Add([&above](ProbeTween&) { return ++above, false; });
            Add([&below](ProbeTween&) { return ++below, false; });
        }
        return false;
    });
    finishSlot0 = true;
    Tick();
    adding = true;
    Tick();
    EXPECT_EQ((std::pair{above, below}), (std::pair{1, 0}));
    Tick();
    EXPECT_EQ((std::pair{above, below}), (std::pair{2, 1}));
}

TEST_F(TweenAdminTest, APoolThatGrowsDuringItsPassIsScannedOnAndKeepsTheUpdatedValue) {
    for (int i = 0; i < 98; ++i) Add(Running());
    std::vector<int> adderUpdates;
    int addedUpdates = 0;
    TweenHandle adder = Add([&](ProbeTween& self) {
        if (self.updates == 1) {
            // The adder is in slot 98, so the first add fills 99 and doubles the pool in the
            // middle of the pass, and the second goes to 100. Both are reached in the same pass,
            // so its end must follow the growth.
            for (int i = 0; i < 2; ++i) Add([&addedUpdates](ProbeTween&) { return ++addedUpdates, false; });
        }
        // The running value is still there after the growth.
        adderUpdates.push_back(self.updates);
        return false;
    });
    ASSERT_EQ(adder.Index, 98);
    Tick();
    EXPECT_EQ(Capacity(), 200);
    EXPECT_EQ(addedUpdates, 2);
    Tick();
    // The 2 shows that the count raised in the first update was carried over into the grown pool.
    EXPECT_EQ(adderUpdates, (std::vector<int>{1, 2}));
    EXPECT_TRUE(adder.IsActive());
}

TEST_F(TweenAdminTest, InitializeActsOnTheCallersValueAfterThePoolTookItsCopy) {
    int initializeCallsSeenByPool = -1;
    ProbeTween tween([&](ProbeTween& self) {
        initializeCallsSeenByPool = self.initializeCalls;
        return false;
    });
    TweenAdmin::AddTween(tween);
    // What Initialize changes in the caller's value does not reach the running tween, which still
    // has the count 0.
    EXPECT_EQ(tween.initializeCalls, 1);
    Tick();
    EXPECT_EQ(initializeCallsSeenByPool, 0);
}

TEST_F(TweenAdminTest, AnInitializeErrorReachesTheCallerWithTheTweenStoredAndRunning) {
    int updates = 0;
    ProbeTween tween([&updates](ProbeTween&) { return ++updates, false; });
    tween.onInitialize = [](ProbeTween&) { throw std::runtime_error("initialize failed"); };
    // The tween is stored before Initialize runs, so it goes on running although the caller gets
    // no handle to it.
    EXPECT_THROW(TweenAdmin::AddTween(tween), std::runtime_error);
    Tick();
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenAdminTest, TheSharedPoolRunsTheVeryObjectItWasGiven) {
    auto tween = std::make_shared<ProbeTween>(Running());
    TweenHandle handle = TweenAdmin::AddTween(std::shared_ptr<ITween>(tween));
    // The handle carries the type of ITween, not of the probe: tweens given as shared pointers go
    // into one pool whatever their class.
    EXPECT_EQ(handle.Type, Platform::TypeId::Of<ITween>());
    EXPECT_EQ(tween->initializeCalls, 1);
    Tick(2);
    EXPECT_EQ(tween->updates, 2);
    // A change made from outside reaches the running tween.
    tween->step = FinishAtOnce();
    Tick();
    EXPECT_EQ(tween->updates, 3);
    EXPECT_FALSE(handle.IsActive());

    EXPECT_THROW(TweenAdmin::AddTween(std::shared_ptr<ITween>()), Platform::ArgumentException);
}

TEST_F(TweenAdminTest, CallbacksForAnInactiveSlotAreLoggedAndDropped) {
    TweenHandle ended = Add(FinishAtOnce());
    Tick();
    TweenAdmin::AddOnComplete(ended, [this] { events.push_back("complete"); });
    TweenAdmin::AddOnCancel(ended, [this] { events.push_back("cancel"); });
    Add(Running());
    Tick();

    EXPECT_TRUE(events.empty());
    Strings errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Tween is not active for onComplete for ProbeTween at "
                                      "index 0 (TweenContainer->AddOnComplete:"));
    EXPECT_THAT(errors[1], StartsWith("[Kivo] [TweenAdmin] Tween is not active for onCancel for ProbeTween at "
                                      "index 0 (TweenContainer->AddOnCancel:"));
}

TEST_F(TweenAdminTest, AHandleWhoseTypeHasNoPoolIsInactiveAndTheReservedOperationsRefuseIt) {
    // This needs a start without a ThirdProbe pool, though other tests in this fixture make one.
    TweenHandle noPool(Platform::TypeId::Of<ThirdProbe>(), 0, 0);
    EXPECT_FALSE(TweenAdmin::IsTweenActive(noPool));
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"CancelTween", [&] { TweenAdmin::CancelTween(noPool); }},
        {"AddOnComplete", [&] { TweenAdmin::AddOnComplete(noPool, [] {}); }},
        {"AddOnCancel", [&] { TweenAdmin::AddOnCancel(noPool, [] {}); }},
    };
    for (const auto& [name, operation] : operations) EXPECT_THROW(operation(), Platform::ArgumentException) << name;
}

TEST_F(TweenAdminTest, AHandleIndexOutsideThePoolIsInactiveAndStale) {
    Add(Running());
    TweenHandle outside(Platform::TypeId::Of<ProbeTween>(), 5000, 0);
    EXPECT_FALSE(TweenAdmin::IsTweenActive(outside));
    // With a pool but no such slot, the handle is treated like that of an ended tween: the cancel
    // does nothing and the added callback logs one error, where a type without a pool makes both
    // throw.
    EXPECT_NO_THROW(TweenAdmin::CancelTween(outside));
    TweenAdmin::AddOnComplete(outside, [this] { events.push_back("complete"); });
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ConsoleErrors().size(), 1u);
}

TEST_F(TweenAdminTest, ACallbackAddedInsideTheTweensOwnCompletionRunsRightAfterTheOthers) {
    TweenHandle tween = Add(FinishAtOnce());
    TweenAdmin::AddOnComplete(tween, [this, tween] {
        events.push_back("first");
        tween.AddOnComplete([this] { events.push_back("added inside"); });
    });
    TweenAdmin::AddOnComplete(tween, [this] { events.push_back("second"); });
    Tick();
    // The slot still counts as active during its completion callbacks, so the callback list can
    // grow while it is being run, and the new entry is reached in the same pass.
    EXPECT_EQ(events, (Strings{"first", "second", "added inside"}));
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(TweenAdminTest, ASteadyTickAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    std::array<char, 64> bulky{};
    for (int i = 0; i < 300; ++i) {
        // The array is all zeros, so the step returns false and the tween keeps running; a finish
        // would spoil the steady state.
        Add([bulky](ProbeTween&) { return bulky[0] != 0; });
        Add<SecondProbe>([bulky](ProbeTween&) { return bulky[1] != 0; });
        TweenAdmin::AddTween(std::shared_ptr<ITween>(std::make_shared<ThirdProbe>(Running())));
    }
    // One tick runs before the counting, so that memory set up by a first tick is not counted.
    TweenAdmin::EarlyUpdate();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 3; ++i) TweenAdmin::EarlyUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
