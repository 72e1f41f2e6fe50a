/*
 * Checks tweens that have no duration and run until someone completes them through a separate
 * completion handle. Completing marks the tween's index as finished in a global state shared by
 * all reactive tweens; the scheduler sees the mark at its next tick and ends the tween. Indices
 * are recycled, so much of the code checks when an index becomes free and that an old handle or an
 * old mark cannot end the tween that takes it over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::ReactiveTween;

constexpr const char* InvalidHandle =
    "ReactiveTween.Handle is invalid, probably ReactiveTween.Handle accessed more than once.";
constexpr const char* CompletingInvalid = "SetCompleted called on an invalid ReactiveTween.Handle.";

// Gives each test an empty free list, so the first tween of a test gets a new index and later
// reuse can be told from the count alone.
class ReactiveTweenTest : public TweenTest {
protected:
    // Indices freed by earlier tests are set aside, so that every test sees which index is reused.
    void SetUp() override {
        TweenTest::SetUp();
        ReactiveTween::ReactiveTweenGlobalState::Instance().FreeIndices.clear();
    }
    // The list grows when no free index is available. An unchanged size after New therefore means
    // that an index was reused.
    static std::size_t IndicesHandedOut() {
        return ReactiveTween::ReactiveTweenGlobalState::Instance().FinishedList.size();
    }
};

// SetCompleted leaves the tween active and its callback uncalled; both change in the tick. The
// three ticks before it show that time alone does not end the tween.
TEST_F(ReactiveTweenTest, ACompletedTweenFinishesAtTheNextTickNotAtOnce) {
    auto [completion, handle] = ReactiveTween::New();
    bool completed = false;
    handle.AddOnComplete([&completed] { completed = true; });
    Tick(3);
    EXPECT_TRUE(handle.IsActive());
    completion.SetCompleted();
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(completed);
    Tick();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
}

// The second tween must neither take the first one's index nor clear its finished mark before the
// scheduler has seen it.
TEST_F(ReactiveTweenTest, ATweenStartedBetweenACompletionAndTheTickLeavesTheFirstToFinish) {
    auto [firstCompletion, first] = ReactiveTween::New();
    firstCompletion.SetCompleted();
    auto [secondCompletion, second] = ReactiveTween::New();
    Tick();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    secondCompletion.SetCompleted();
    Tick();
    EXPECT_FALSE(second.IsActive());
}

TEST_F(ReactiveTweenTest, AHandleReadAfterCompletionIsInvalidAndCompletingItIsRefused) {
    ReactiveTween tween(true);
    TweenHandle handle = TweenAdmin::AddTween(tween);
    ReactiveTween::Handle completion = tween.CompletionHandle();
    EXPECT_TRUE(completion.IsValid());
    completion.SetCompleted();
    // Completing twice is silently ignored.
    completion.SetCompleted();
    EXPECT_TRUE(console.Matching("ReactiveTween.Handle").empty());

    // The error is logged when the handle is read, not when it is used. Using the invalid handle
    // then logs a second, different message.
    ReactiveTween::Handle late = tween.CompletionHandle();
    EXPECT_FALSE(late.IsValid());
    EXPECT_EQ(console.Matching(InvalidHandle).size(), 1u);
    late.SetCompleted();
    EXPECT_EQ(console.Matching(CompletingInvalid).size(), 1u);
    Tick();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(ReactiveTweenTest, AFinishedTweensIndexIsTakenByTheNextTween) {
    auto [completion, handle] = ReactiveTween::New();
    const std::size_t handedOut = IndicesHandedOut();
    completion.SetCompleted();
    Tick();
    auto [nextCompletion, next] = ReactiveTween::New();
    EXPECT_EQ(IndicesHandedOut(), handedOut);
    // The reused index was marked finished by its previous owner. A mark left in place would end
    // the new tween in this tick.
    Tick();
    EXPECT_TRUE(next.IsActive());
    nextCompletion.SetCompleted();
}

// A cancelled tween is gone from the scheduler but its handle may still be completed, so its index
// stays taken until then.
TEST_F(ReactiveTweenTest, ACancelledTweenKeepsItsIndexUntilItsHandleIsCompleted) {
    auto [completion, handle] = ReactiveTween::New();
    handle.Cancel();
    const std::size_t handedOut = IndicesHandedOut();
    auto [second, secondHandle] = ReactiveTween::New();
    EXPECT_EQ(IndicesHandedOut(), handedOut + 1);
    // No tick will end the cancelled tween, so completing it has to release the index directly.
    // The third tween then takes it, and the count stays at one more than before.
    completion.SetCompleted();
    auto [third, thirdHandle] = ReactiveTween::New();
    EXPECT_EQ(IndicesHandedOut(), handedOut + 1);
    Tick();
    EXPECT_TRUE(secondHandle.IsActive());
    EXPECT_TRUE(thirdHandle.IsActive());
    second.SetCompleted();
    third.SetCompleted();
}

// Two handles read before completion are both valid; the one kept after the index went to a new
// tween must not end that tween.
TEST_F(ReactiveTweenTest, ASecondHandleKeptAfterItsTweenEndedLeavesTheNextTweenRunning) {
    ReactiveTween tween(true);
    TweenAdmin::AddTween(tween);
    ReactiveTween::Handle used = tween.CompletionHandle();
    ReactiveTween::Handle kept = tween.CompletionHandle();
    used.SetCompleted();
    // Drops the test's own copy, which would otherwise hold the index and keep the next tween from
    // getting it.
    tween = ReactiveTween();
    Tick();
    auto [nextCompletion, next] = ReactiveTween::New();
    // This handle still names the index that now belongs to the next tween, so completing it must
    // have no effect.
    kept.SetCompleted();
    Tick();
    EXPECT_TRUE(next.IsActive());
    nextCompletion.SetCompleted();
    Tick();
    EXPECT_FALSE(next.IsActive());
}

// The caller's copy holds the index as the stored one does: while it lives, no new tween takes it.
TEST_F(ReactiveTweenTest, AKeptCopyOfAFinishedTweenKeepsItsIndex) {
    ReactiveTween kept(true);
    TweenAdmin::AddTween(kept);
    kept.CompletionHandle().SetCompleted();
    Tick();
    const std::size_t handedOut = IndicesHandedOut();
    auto [nextCompletion, next] = ReactiveTween::New();
    EXPECT_EQ(IndicesHandedOut(), handedOut + 1);
    nextCompletion.SetCompleted();
}

// Update returns whether the tween is finished: false until the completion, true after it. The
// delay of 3 is ignored and reads back as 0, and a default-constructed tween has no completion to
// wait for.
TEST_F(ReactiveTweenTest, TheTweenHasNoTargetNoTimingAndAnEmptyOneFinishesAtOnce) {
    ReactiveTween tween(true);
    tween.SetTarget(nullptr);
    tween.SetDelay(3);
    EXPECT_FALSE(console.Matching("ReactiveTween does not support SetTarget").empty());
    EXPECT_EQ(tween.Delay(), 0);
    EXPECT_EQ(tween.Duration(), 0);
    EXPECT_FALSE(tween.Update());
    tween.CompletionHandle().SetCompleted();
    EXPECT_TRUE(tween.Update());
    EXPECT_TRUE(ReactiveTween().Update());
}

}  // namespace
