/*
 * Squeezes objects along y while lowering their centre, so that the bottom edge stays in place.
 * The scheduler drives most cases, in quarter-second ticks or in longer frames chosen to pass the
 * end. Unlike tweens that capture their start when they are made, a running squeeze reads position
 * and scale at its first update and works from there. The remaining tests cover direct calls, a
 * destroyed object and a changed target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/SqueezeYTween.h"
#include "kivo/systems/tweensystem/tweens/SqueezeYTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::SqueezeYTween;
using Kivo::Systems::TweenSystem::Tweens::SqueezeYTweenExtensions;
using Platform::Transform;
using Platform::Vector3;
using Testing::VectorNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Objects 2 units high, squeezed by half: at full squeeze the y scale halves and the centre drops
// by 0.5, so the bottom edge stays at y = 2 for an object centred at y = 3.
class SqueezeYTweenTest : public TransformTweenTest {
protected:
    // Height of the object at scale 1, in world units. It is handed to the tween, which derives
    // the drop of the centre from it.
    static constexpr float Height = 2;
    static constexpr float Amount = 0.5f;

    // Goes half the scaled height down from the centre: 2.5 - 2 * 0.5 / 2 = 2 at full squeeze. It
    // uses the local scale, which equals the world scale because these objects have no parent.
    static float BottomEdge(const Transform* transform) {
        return transform->Position().y - Height * transform->LocalScale().y / 2;
    }
};

// Halfway the y scale is 0.75 and the centre is at 2.75, so the bottom edge is at 2.75 - 0.75 = 2,
// the same as at the end.
TEST_F(SqueezeYTweenTest, AFullSqueezeHalvesTheHeightAndKeepsTheBottomEdge) {
    Transform* target = MakeObject({4, 3, 1});
    TweenHandle handle = SqueezeYTweenExtensions::TweenSqueezeY(target, Amount, Height, TweenSettings::Linear(1));
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 0.75f, 1}));
    EXPECT_NEAR(BottomEdge(target), 2, 1e-5f);
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 0.5f, 1}));
    EXPECT_TRUE(VectorNear(target->Position(), {4, 2.5f, 1}));
    EXPECT_NEAR(BottomEdge(target), 2, 1e-5f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SqueezeYTweenTest, TheFrameThatEndsTheSqueezeMayPassTheEndButNeverWritesNoNumber) {
    struct Case {
        const char* name;
        float duration;
        Ease ease;
        double frame;
        // How far the centre falls from y = 3. For t = 1.1 the scale is 1 - 0.5 * 1.1 = 0.45 and
        // the drop 0.5 * 1.1 = 0.55.
        float scaleY, drop;
    };
    const Case cases[] = {
        // The uncapped ease at t = 1.1 goes 10% past the end.
        {"linear at 1.1", 1, Ease::Linear, 0.55, 0.45f, 0.55f},
        // No duration: t is infinite, and the squeeze settles at its end.
        {"zero duration", 0, Ease::Linear, 0.55, 0.5f, 0.5f},
        // The circular ease has no value past 1: the end again.
        {"circular at 1.1", 1, Ease::InCirc, 0.55, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        Transform* target = MakeObject({0, 3, 0});
        TweenHandle handle =
            SqueezeYTweenExtensions::TweenSqueezeY(target, Amount, Height, TweenSettings(c.duration, c.ease));
        // Two frames of 0.55 seconds bring a one-second squeeze to t = 1.1. A squeeze without
        // duration already ends in its first frame.
        RunFrames(c.duration == 0 ? 1 : 2, c.frame);
        EXPECT_FALSE(handle.IsActive()) << c.name;
        EXPECT_NEAR(target->LocalScale().y, c.scaleY, 1e-5f) << c.name;
        EXPECT_NEAR(target->Position().y, 3 - c.drop, 1e-5f) << c.name;
    }
}

TEST_F(SqueezeYTweenTest, TheRunningSqueezeTakesItsStartAtItsFirstUpdateWithOrWithoutDelay) {
    for (float delay : {0.0f, 0.25f}) {
        Transform* target = MakeObject({0, 3, 0});
        TweenHandle handle = SqueezeYTweenExtensions::TweenSqueezeY(target, Amount, Height,
                                                                    TweenSettings::Linear(1, delay));
        // Nothing is applied by the start itself.
        EXPECT_TRUE(VectorNear(target->Position(), {0, 3, 0})) << delay;
        // Moves and scales the object after the call but before the first update. The squeeze must
        // take these values: y scale 2 becomes 1, and y = 7 drops to 6.5, because the drop follows
        // from the given height and not from the object's scale.
        target->SetPosition({5, 7, 0});
        target->SetLocalScale({2, 2, 2});
        // Four ticks cover the duration, and a delay of 0.25 adds one more.
        Tick(4 + static_cast<int>(delay * 4));
        EXPECT_TRUE(VectorNear(target->LocalScale(), {2, 1, 2})) << delay;
        EXPECT_TRUE(VectorNear(target->Position(), {5, 6.5f, 0})) << delay;
        EXPECT_FALSE(handle.IsActive()) << delay;
    }
}

// SetStart leaves the unsqueezed object as it stands, and SetEnd applies the full squeeze at once
// despite the delay of 5.
TEST_F(SqueezeYTweenTest, StartAndEndOutsideTheSchedulerSqueezeFromWhereTheObjectIs) {
    Transform* target = MakeObject({4, 3, 0});
    SqueezeYTween tween(target, Amount, Height, TweenSettings::Linear(1, 5));
    tween.SetStart();
    EXPECT_TRUE(VectorNear(target->Position(), {4, 3, 0}));
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 1, 1}));
    tween.SetEnd();
    EXPECT_TRUE(VectorNear(target->Position(), {4, 2.5f, 0}));
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 0.5f, 1}));
}

// The squeeze notices the missing object itself and finishes normally, callback included, so the
// scheduler has no exception to log. The first tick makes sure that the squeeze was already
// running.
TEST_F(SqueezeYTweenTest, ADestroyedObjectEndsTheSqueezeQuietly) {
    Transform* target = MakeObject({0, 3, 0});
    TweenHandle handle = SqueezeYTweenExtensions::TweenSqueezeY(target, Amount, Height, TweenSettings::Linear(1));
    bool completed = false;
    handle.AddOnComplete([&completed] { completed = true; });
    Tick();
    Platform::DestroyImmediate(target->GetGameObject());
    Tick();
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(completed);
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

// Passing another transform logs nothing, yet the squeeze still acts on the object it was built
// with. Only null produces the error, which is why exactly one is expected at the end.
TEST_F(SqueezeYTweenTest, ANewTargetLeavesTheSqueezedObjectAsItWas) {
    Transform* squeezed = MakeObject({0, 3, 0});
    Transform* other = MakeObject({0, 9, 0}, "Other");
    SqueezeYTween tween(squeezed, Amount, Height, TweenSettings::Linear(1, 5));
    tween.SetTarget(other);
    tween.SetEnd();
    EXPECT_NEAR(squeezed->LocalScale().y, 0.5f, 1e-6f);
    EXPECT_NEAR(other->LocalScale().y, 1, 1e-6f);
    tween.SetTarget(nullptr);
    EXPECT_THAT(ConsoleErrors(), ElementsAre("Target is not a Transform or SceneObject/Component with one."));
}

}  // namespace
