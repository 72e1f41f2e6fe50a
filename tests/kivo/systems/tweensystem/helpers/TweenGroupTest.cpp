/*
 * Runs tween groups frame by frame and compares the order in which their tweens, actions and
 * listeners report with the order expected. Named, Note and Listener build parts that write into
 * one shared list, events, so a single comparison covers both what happened and when. A group is
 * set up first, started by Run, RunAsTask or an event queue, and then driven by Tick in
 * quarter-second frames until it completes or is cancelled. Listeners receive true for completion
 * and false otherwise, and tasks, awaiting coroutines and cancellation tokens are checked against
 * the same two endings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/tools/queue/EventQueue.h"
#include "kivo/systems/tweensystem/helpers/TweenGroup.h"
#include "kivo/systems/tweensystem/helpers/TweenGroupAwaiter.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweenToItemExtension.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Tools::Queue::EventQueue;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Helpers::TweenGroup;
using Kivo::Systems::TweenSystem::Helpers::TweenToItemExtension;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using Kivo::Systems::TweenSystem::Tweens::Tween01Value;
using Platform::Task;
using GroupType = TweenGroup::Type;
using Strings = std::vector<std::string>;

// The callbacks made by the helpers capture the fixture and append to events, so they must not run
// after the test object is gone.
class TweenGroupTest : public TweenTest {
protected:
    // A 0-1 tween that records "<name> ended" when its progress reaches 1.
    std::shared_ptr<ITween> Named(const std::string& name, float duration, float delay = 0) {
        return std::make_shared<Tween01>(TweenSettings::Linear(duration, delay), [this, name](float value) {
            // The callback also runs for progress below 1; the check keeps those frames out of the
            // list.
            if (value >= 1) events.push_back(name + " ended");
        });
    }
    TweenGroup::Item Item(const std::string& name, float duration, float delay = 0) {
        return TweenToItemExtension::ToTweenGroupItem(Named(name, duration, delay));
    }
    TweenGroup::Item Note(const std::string& text) {
        return TweenGroup::Action([this, text] { events.push_back(text); });
    }
    // Turns the outcome into text: "group true" for a completed group, "group false" for one that
    // was cancelled or had already ended when the listener was added.
    std::function<void(bool)> Listener(const std::string& name) {
        return [this, name](bool completed) { events.push_back(name + (completed ? " true" : " false")); };
    }
    // Frames until the group is no longer running, at most `limit` of a quarter second.
    int TicksUntilEnded(const TweenGroup& group, int limit = 40) {
        // The frame comes before the check, so a group that has already ended still counts as 1.
        for (int frames = 1; frames <= limit; ++frames) {
            Tick();
            if (!group.IsActive()) return frames;
        }
        // Still running after the limit, which is 10 seconds by default. The impossible count
        // makes a comparison fail instead of letting the test hang.
        return -1;
    }

    // Reports in the order they arrived. Tests that run several groups clear it in between or look
    // at the last entry.
    Strings events;
};

TEST_F(TweenGroupTest, AParallelGroupCompletesWithItsLongestTween) {
    TweenGroup group(GroupType::Parallel, {Item("long", 1), Item("short", 0.5f)});
    group.AddOnComplete(Listener("group"));
    EXPECT_FALSE(group.IsActive());
    group.Run();
    EXPECT_TRUE(group.IsActive());
    // The longest tween decides: 1 second is 4 frames of 0.25.
    EXPECT_EQ(TicksUntilEnded(group), 4);
    EXPECT_EQ(events, (Strings{"short ended", "long ended", "group true"}));
    EXPECT_TRUE(group.IsCompleteOrCancelled());
    EXPECT_FLOAT_EQ(group.GetDuration(), 1);
    // Too late: told at once that the group is over.
    group.AddOnComplete(Listener("late"));
    // The false does not mean cancelled here, since the group completed; a listener added after
    // the end gets false either way.
    EXPECT_EQ(events.back(), "late false");
}

// The carrier's completion runs among its own slot's callbacks, before the second tween's.
TEST_F(TweenGroupTest, OfEquallyLongTweensTheFirstCarriesTheCompletion) {
    TweenGroup::Item first = TweenGroup::Item(Named("a", 1), TweenGroup::Item::ItemType::Tween, 0,
                                              [this] { events.push_back("a completed"); });
    TweenGroup::Item second = TweenGroup::Item(Named("b", 1), TweenGroup::Item::ItemType::Tween, 0,
                                               [this] { events.push_back("b completed"); });
    TweenGroup carried(GroupType::Parallel, {first, second});
    carried.AddOnComplete(Listener("group")).Run();
    TicksUntilEnded(carried);
    // Both tweens reach progress 1 before any completion callback runs. The group's completion
    // hangs on the first of the two, so its listeners hear of the end before the callback of "b"
    // has run.
    EXPECT_EQ(events, (Strings{"a ended", "b ended", "a completed", "group true", "b completed"}));
}

TEST_F(TweenGroupTest, ASequenceStartsEachTweenWhereThePreviousOneEnds) {
    std::vector<std::shared_ptr<ITween>> tweens = {Named("one", 1), Named("two", 1), Named("three", 1)};
    TweenGroup group(GroupType::Sequential, tweens);
    // Building the group already writes the start offsets into the very tweens passed in: 0, then
    // 0 + 1, then 1 + 1. The duration is the sum, 3.
    EXPECT_FLOAT_EQ(tweens[0]->Delay(), 0);
    EXPECT_FLOAT_EQ(tweens[1]->Delay(), 1);
    EXPECT_FLOAT_EQ(tweens[2]->Delay(), 2);
    EXPECT_FLOAT_EQ(group.GetDuration(), 3);
    group.AddOnComplete(Listener("group")).Run();
    // Eight frames are 2 seconds, exactly the end of the second tween; the third needs 4 more.
    Tick(8);
    EXPECT_EQ(events, (Strings{"one ended", "two ended"}));
    EXPECT_EQ(TicksUntilEnded(group), 4);
    EXPECT_EQ(events, (Strings{"one ended", "two ended", "three ended", "group true"}));
}

TEST_F(TweenGroupTest, AnActionRunsAtOnceWhenFirstAndElseWhenTheTweenBeforeItEnds) {
    for (GroupType type : {GroupType::Parallel, GroupType::Sequential}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Both rounds write to the same list.
        events.clear();
        TweenGroup group(type, {Note("first action"), Item("tween", 1), Note("after tween"), Item("last", 2)});
        group.Run();
        // No frame has run yet, so a leading action is called inside Run itself.
        EXPECT_EQ(events, (Strings{"first action"}));
        // One second ends "tween" in both group types. "last" is not done in either: it ends at 2
        // seconds in parallel and at 1 + 2 = 3 in sequence.
        Tick(4);
        EXPECT_EQ(events, (Strings{"first action", "tween ended", "after tween"}));
        TicksUntilEnded(group);
    }
}

// The last item of a sequence started nothing: the group ends with the tween before it.
TEST_F(TweenGroupTest, ASequenceEndingInAnActionCompletesAfterItsLastTween) {
    TweenGroup group(GroupType::Sequential, {Item("tween", 1), Note("closing action")});
    group.AddOnComplete(Listener("group")).Run();
    // The action is not the first item, so Run must not call it.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(TicksUntilEnded(group), 4);
    // The closing action hangs on the tween before it and has to run before the group reports its
    // end.
    EXPECT_EQ(events, (Strings{"tween ended", "closing action", "group true"}));
}

TEST_F(TweenGroupTest, DelaysPostponeWhatComesAfterThemAndCanCarryTheCompletion) {
    TweenGroup sequence(GroupType::Sequential, {Item("tween", 0.5f), TweenGroup::Delay(1), Note("after delay")});
    sequence.AddOnComplete(Listener("sequence")).Run();
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.5f);
    // 0.5 + 1 seconds are 6 frames, but a delay that carries the completion ends one frame after
    // its time, hence 7. The parallel group below shows the same: 4 frames for 1 second, plus 1.
    EXPECT_EQ(TicksUntilEnded(sequence), 7);
    EXPECT_EQ(events, (Strings{"tween ended", "after delay", "sequence true"}));

    events.clear();
    TweenGroup parallel(GroupType::Parallel, {Item("tween", 0.5f), TweenGroup::Delay(1)});
    parallel.AddOnComplete(Listener("parallel")).Run();
    EXPECT_FLOAT_EQ(parallel.GetDuration(), 1);
    EXPECT_EQ(TicksUntilEnded(parallel), 5);
    EXPECT_EQ(events, (Strings{"tween ended", "parallel true"}));
}

// A tween's own delay stays a wait before it, after the items ahead of it.
TEST_F(TweenGroupTest, AnOwnDelayInASequenceWaitsBeforeItsTween) {
    std::vector<std::shared_ptr<ITween>> tweens = {Named("one", 1), Named("two", 1, 0.5f)};
    TweenGroup group(GroupType::Sequential, tweens);
    // The offset of 1 from the first tween is added to the tween's own 0.5 and does not replace
    // it. The group then lasts 1.5 + 1 = 2.5 seconds, or 10 frames.
    EXPECT_FLOAT_EQ(tweens[1]->Delay(), 1.5f);
    EXPECT_FLOAT_EQ(group.GetDuration(), 2.5f);
    group.Run();
    EXPECT_EQ(TicksUntilEnded(group), 10);
}

TEST_F(TweenGroupTest, CancellingARunningGroupCancelsItsTweensOnce) {
    int applied = 0;
    auto counting = std::make_shared<Tween01>(TweenSettings::Linear(2), [&applied](float) { ++applied; });
    TweenGroup group(GroupType::Parallel, std::vector<std::shared_ptr<ITween>>{counting, Named("other", 1)});
    // RunAsTask starts the group as well, so there is no separate Run.
    Task<bool> task = group.RunAsTask();
    group.AddOnComplete(Listener("group"));
    Tick();
    group.Cancel();
    // Cancel tells the listeners and finishes the task before it returns; no frame is needed.
    EXPECT_EQ(events, (Strings{"group false"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    const int appliedAtCancel = applied;
    // Twelve frames are 3 seconds, longer than either tween, so one that had survived the cancel
    // would raise the counter or add "other ended".
    Tick(12);
    EXPECT_EQ(applied, appliedAtCancel);
    EXPECT_EQ(events, (Strings{"group false"}));
    const auto cancelLines = console.Matching("Cancelling tween group").size();
    // A second cancel must stay silent: no further log line and no second call of the listener.
    group.Cancel();
    EXPECT_EQ(console.Matching("Cancelling tween group").size(), cancelLines);
    EXPECT_EQ(events, (Strings{"group false"}));
}

TEST_F(TweenGroupTest, AGroupCancelledBeforeItRanStartsNothing) {
    TweenGroup group(GroupType::Sequential, {Note("action"), Item("tween", 1)});
    group.AddOnComplete(Listener("group"));
    group.Cancel();
    // The listener hears of the cancel although the group was never run, and the leading action
    // leaves no entry.
    EXPECT_EQ(events, (Strings{"group false"}));
    // No pool for Tween01 means that the tween was never handed to the scheduler.
    EXPECT_FALSE(TweenAdmin::PoolInfoForTests<Tween01>().has_value());
}

TEST_F(TweenGroupTest, RunAsTaskYieldsTrueWhenTheGroupCompletes) {
    TweenGroup group(GroupType::Sequential, {Item("a", 0.5f), Item("b", 0.5f)});
    Task<bool> task = group.RunAsTask();
    EXPECT_FALSE(task.IsCompleted());
    TicksUntilEnded(group);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

// Groups that end while they start: only actions, or nothing at all.
TEST_F(TweenGroupTest, AGroupThatEndsWhileItStartsCompletesItsTaskWithTrue) {
    struct Case {
        std::string name;
        GroupType type;
        std::vector<TweenGroup::Item> items;
    };
    const std::vector<Case> cases = {
        {"actions only", GroupType::Sequential, {TweenGroup::Action([] {}), TweenGroup::Action([] {})}},
        {"empty sequence", GroupType::Sequential, {}},
        {"empty parallel group", GroupType::Parallel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenGroup group(c.type, c.items);
        // There is no Tick in this loop: the group ends inside RunAsTask, and the task must still
        // get its result although the end comes before the caller holds it.
        Task<bool> task = group.RunAsTask();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.GetResult());
        EXPECT_TRUE(group.IsCompleteOrCancelled());
    }
}

TEST_F(TweenGroupTest, AnEmptyGroupLogsAndLastsNoTime) {
    for (GroupType type : {GroupType::Parallel, GroupType::Sequential}) {
        // The element type is spelled out because the constructor accepts a list of tweens as well
        // as a list of items.
        TweenGroup group(type, std::vector<TweenGroup::Item>{});
        EXPECT_FLOAT_EQ(group.GetDuration(), 0);
        // Counted as a difference, because the warning of the first round is still in the console
        // during the second.
        const auto warnings = console.Matching("without items").size();
        group.AddOnComplete(Listener("empty")).Run();
        EXPECT_EQ(console.Matching("without items").size(), warnings + 1);
        // An empty group counts as completed, not as cancelled.
        EXPECT_EQ(events.back(), "empty true");
    }
    EXPECT_TRUE(ConsoleErrors().empty());
}

// Takes the group by value so that the coroutine frame holds its own copy while it is suspended.
// The list is only pointed to and must outlive the coroutine.
Task<> AwaitGroup(TweenGroup group, Strings* events) {
    co_await group;
    events->push_back("resumed");
}

TEST_F(TweenGroupTest, AwaitingResumesWithoutErrorHoweverTheGroupEnds) {
    TweenGroup neverRun(GroupType::Parallel, {Item("tween", 1)});
    // A group that is not running does not suspend the coroutine, so the task is complete on
    // return.
    Task<> ready = AwaitGroup(neverRun, &events);
    EXPECT_TRUE(ready.IsCompleted());

    TweenGroup cancelled(GroupType::Parallel, {Item("tween", 1)});
    cancelled.Run();
    Task<> waiting = AwaitGroup(cancelled, &events);
    EXPECT_FALSE(waiting.IsCompleted());
    cancelled.Cancel();
    ASSERT_TRUE(waiting.IsCompleted());
    // A cancelled group resumes its awaiter in the normal way, so code after the co_await cannot
    // tell the endings apart by an exception.
    EXPECT_NO_THROW(waiting.GetResult());

    TweenGroup completing(GroupType::Parallel, {Item("short", 0.5f)});
    completing.Run();
    Task<> completed = AwaitGroup(completing, &events);
    TicksUntilEnded(completing);
    EXPECT_TRUE(completed.IsCompleted());
    // The first two entries come from the group that never ran and the cancelled one, which is why
    // no tween end stands before them. In the third case the tween ends first and the coroutine
    // resumes after it.
    EXPECT_EQ(events, (Strings{"resumed", "resumed", "short ended", "resumed"}));
}

TEST_F(TweenGroupTest, ATokenCancelsARunningGroupAndNothingOnceItHasEnded) {
    Platform::CancellationTokenSource running;
    TweenGroup group(GroupType::Parallel, {Item("tween", 1)});
    group.AddCancellationToken(running.Token()).AddOnComplete(Listener("group")).Run();
    // The token acts at once, without waiting for the next frame.
    running.Cancel();
    EXPECT_EQ(events, (Strings{"group false"}));

    events.clear();
    Platform::CancellationTokenSource late;
    TweenGroup ended(GroupType::Parallel, {Item("tween", 0.5f)});
    ended.AddCancellationToken(late.Token()).Run();
    TicksUntilEnded(ended);
    ended.AddOnComplete(Listener("ended"));
    late.Cancel();
    EXPECT_EQ(console.Matching("Cancelling tween group").size(), 0u);

    Platform::CancellationTokenSource already;
    already.Cancel();
    TweenGroup refused(GroupType::Parallel, {Item("tween", 1)});
    // Binding a token that is already cancelled cancels the group on the spot, before any Run.
    refused.AddOnComplete(Listener("refused")).AddCancellationToken(already.Token());
    EXPECT_EQ(events.back(), "refused false");
}

// A long-lived token must not keep every group it was ever bound to.
TEST_F(TweenGroupTest, AnEndedGroupIsNotKeptByItsToken) {
    struct Case {
        std::string name;
        std::function<void(TweenGroup&)> end;
    };
    const std::vector<Case> cases = {
        {"completed", [this](TweenGroup& g) { TicksUntilEnded(g); }},
        {"cancelled", [](TweenGroup& g) { g.Cancel(); }},
    };
    // Declared outside the loop so that it outlives both groups; a reference kept by the token
    // would still be there at the check.
    Platform::CancellationTokenSource session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<ITween> tween = Named("tween", 0.5f);
        std::weak_ptr<ITween> watched = tween;
        {
            // Moving the pointer in leaves the test with just the weak reference. Once the block
            // closes, the tween can be alive only if something else still holds the group or its
            // items.
            TweenGroup group(GroupType::Parallel, std::vector<std::shared_ptr<ITween>>{std::move(tween)});
            group.AddCancellationToken(session.Token()).Run();
            c.end(group);
        }
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(TweenGroupTest, ARunningGroupOutlivesTheCallersCopy) {
    {
        TweenGroup group(GroupType::Sequential, {Item("a", 0.5f), Item("b", 0.5f)});
        group.AddOnComplete(Listener("group")).Run();
    }
    // The only local handle is gone by now, so the running group has to keep itself and its
    // listener alive until the end at 1 second.
    Tick(4);
    EXPECT_EQ(events, (Strings{"a ended", "b ended", "group true"}));
}

TEST_F(TweenGroupTest, AGroupInAnEventQueueHoldsBackTheActionsBehindIt) {
    EventQueue queue;
    TweenGroup group(GroupType::Sequential, {Item("a", 0.5f), Item("b", 0.5f)});
    queue.Add(group, EventQueue::ExecutionType::Sequential);
    queue.Add([this] { events.push_back("queued"); }, EventQueue::ExecutionType::Sequential);
    // Adding the group to an empty queue also starts it; the test never calls Run.
    EXPECT_TRUE(group.IsActive());
    Tick(2);
    EXPECT_EQ(events, (Strings{"a ended"}));
    // The queued action runs in the same frame in which the group completes.
    Tick(2);
    EXPECT_EQ(events, (Strings{"a ended", "b ended", "queued"}));
}

TEST_F(TweenGroupTest, ATweenOnADestroyedTargetEndsWithTheSchedulersErrorAndTheGroupGoesOn) {
    auto* image = Platform::GameObject::CreateUI("Faded")->AddComponent<Platform::UI::Image>();
    auto fade = std::make_shared<Kivo::Systems::TweenSystem::Tweens::GraphicAlphaTween>(image, 1.0f, 0.0f,
                                                                                        TweenSettings::Linear(1, 0.5f));
    TweenGroup group(GroupType::Sequential, std::vector<TweenGroup::Item>{Item("first", 0.5f),
                                                                         TweenToItemExtension::ToTweenGroupItem(fade)});
    group.AddOnComplete(Listener("group")).Run();
    // The fade would start at 0.5 + 0.5 = 1 second, so its target is gone well before its first
    // real update.
    Platform::DestroyImmediate(image->GetGameObject());
    TicksUntilEnded(group);
    // The failed fade is the last item and carries the completion. The group must still end, and
    // it reports true.
    EXPECT_EQ(events, (Strings{"first ended", "group true"}));
    const auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Exception while updating ITween"), std::string::npos) << errors[0];
}

TEST_F(TweenGroupTest, AValueTweenItemRunsACopy) {
    Tween01Value<int> value(7, TweenSettings::Linear(0.5f), [this](float progress, const int& state) {
        if (progress >= 1) events.push_back("value " + std::to_string(state));
    });
    TweenGroup group(GroupType::Sequential, {Item("first", 0.5f), TweenToItemExtension::ToTweenGroupItem(value)});
    // The item holds its own copy, so the offset of 0.5 that the sequence assigns does not show up
    // in the caller's tween.
    EXPECT_FLOAT_EQ(value.Delay(), 0);
    group.Run();
    TicksUntilEnded(group);
    EXPECT_EQ(events, (Strings{"first ended", "value 7"}));
}

TEST_F(TweenGroupTest, AnItemWithoutTweenLastsNoTimeAndIsLoggedWhenRun) {
    TweenGroup group(GroupType::Sequential, {Item("first", 0.5f), TweenGroup::Item(nullptr), Note("after")});
    // The empty item adds 0 seconds, so the action behind it still runs when "first" ends.
    EXPECT_FLOAT_EQ(group.GetDuration(), 0.5f);
    group.AddOnComplete(Listener("group")).Run();
    // The missing tween is logged once, and the rest of the group runs on to a normal completion.
    EXPECT_EQ(console.Matching("was given no tween").size(), 1u);
    TicksUntilEnded(group);
    EXPECT_EQ(events, (Strings{"first ended", "after", "group true"}));
}

TEST_F(TweenGroupTest, AnUnknownItemTypeIsRefused) {
    // A value outside the enumeration can only be made with a cast.
    const auto unknown = static_cast<TweenGroup::Item::ItemType>(7);
    TweenGroup::Item item(nullptr, unknown);
    EXPECT_THROW(item.Duration(), Platform::ArgumentException);
    EXPECT_THROW(TweenGroup(GroupType::Parallel, {item}), Platform::ArgumentException);
    // Unlike the parallel group, a sequence does not throw while it is built: it logs the error,
    // and the exception comes from Run.
    TweenGroup sequence(GroupType::Sequential, {Item("first", 0.5f), item, Item("unprocessed", 1)});
    const auto errors = ConsoleErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("ArgumentOutOfRangeException: 7 is not a valid ExecType."), std::string::npos)
        << errors.back();
    EXPECT_THROW(sequence.Run(), Platform::ArgumentException);
}

TEST_F(TweenGroupTest, ItemsDescribeTheirKindTweenAndCallback) {
    TweenGroup::Item action = TweenGroup::Action([] {});
    // The parts are the kind, the tween and the callback, with "null" for a part that is absent.
    // An action has no tween; the item below has no callback.
    EXPECT_EQ(action.GetDebugDescription(), "Action null callback");
    TweenGroup::Item built(std::make_shared<ProbeTween>());
    EXPECT_EQ(built.GetDebugDescription(), "Tween Build @ Probe.cs:7 null");
}

}  // namespace
