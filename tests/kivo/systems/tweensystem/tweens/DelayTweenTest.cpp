#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::DelayTween;

using DelayTweenTest = TweenTest;

// Frames of 0.25 s: a wait ends at the first frame strictly after its end, never at it.
TEST_F(DelayTweenTest, AWaitEndsAtTheFirstFrameStrictlyAfterItsDelay) {
    struct Case {
        float delay;
        int framesStillWaiting;
    };
    const Case cases[] = {{0, 0}, {0.2f, 0}, {0.5f, 2}, {0.6f, 2}};
    for (const Case& c : cases) {
        TweenHandle handle = DelayTween::New(c.delay);
        bool completed = false;
        handle.AddOnComplete([&completed] { completed = true; });
        Tick(c.framesStillWaiting);
        EXPECT_TRUE(handle.IsActive()) << c.delay;
        Tick();
        EXPECT_TRUE(completed) << c.delay;
        EXPECT_FALSE(handle.IsActive()) << c.delay;
    }
}

TEST_F(DelayTweenTest, WhileTimeStandsStillAWaitNeverEnds) {
    SetTimeScale(0);
    TweenHandle handle = DelayTween::New(0);
    Tick(5);
    EXPECT_TRUE(handle.IsActive());
    SetTimeScale(1);
    Tick();
    EXPECT_FALSE(handle.IsActive());
}

// Run as a shared object, the running tween is the object itself, so a new delay reaches it.
TEST_F(DelayTweenTest, ANewDelayCountsFromConstruction) {
    auto tween = std::make_shared<DelayTween>(2.0f);
    TweenHandle handle = TweenAdmin::AddTween(std::shared_ptr<ITween>(tween));
    Tick(2);
    tween->SetDelay(0.5f);
    EXPECT_EQ(tween->Delay(), 0.5f);
    EXPECT_EQ(tween->Duration(), 0);
    EXPECT_TRUE(handle.IsActive());
    Tick();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(DelayTweenTest, SetTargetIsRefusedWithAnAssertionAndChangesNothing) {
    DelayTween tween(0.75f);
    tween.SetTarget(nullptr);
    EXPECT_FALSE(console.Matching("DelayTween does not support SetTarget").empty());
    EXPECT_EQ(tween.Delay(), 0.75f);
    EXPECT_EQ(tween.TweenDebugInformation().MemberName(), "TestBody");
}

}  // namespace
