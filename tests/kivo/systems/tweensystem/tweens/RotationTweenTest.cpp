/*
 * Turns objects with rotation tweens and checks the angles on the way and at the end. The tweens
 * act on the world rotation, take their goal as Euler angles in degrees or as a quaternion, and
 * are mostly driven by quarter-second ticks. One test calls the tween object directly to see what
 * a refused target leaves behind. Angles read back lie between 0 and 360, which decides how some
 * expectations are written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "platform/math/Quaternion.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::RotationTween;
using Kivo::Systems::TweenSystem::Tweens::RotationTweenExtensions;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;
using Testing::SameRotation;
using Testing::VectorNear;
using ::testing::ElementsAre;

using RotationTweenTest = TransformTweenTest;

TEST_F(RotationTweenTest, EulerAnglesInDegreesTurnAboutTheirOwnAxis) {
    struct Case {
        Vector3 end, halfway;
    };
    // Halfway to -90 is -45, which reads back as 315.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 45}},
        {{0, 0, -90}, {0, 0, 315}},
        {{60, 0, 0}, {30, 0, 0}},
        {{0, 90, 0}, {0, 45, 0}},
    };
    for (const Case& c : cases) {
        Transform* target = MakeObject();
        RotationTweenExtensions::TweenRotation(target, c.end, TweenSettings::Linear(1));
        Tick(2);
        EXPECT_TRUE(VectorNear(target->EulerAngles(), c.halfway, 1e-3f)) << c.end.x << c.end.y << c.end.z;
        Tick(2);
        // Compares rotations instead of angles, because one rotation can be written as several
        // Euler triples: -90 about z reads back as 270.
        EXPECT_TRUE(SameRotation(target->Rotation(), Quaternion::Euler(c.end))) << c.end.x << c.end.y << c.end.z;
    }
}

// The child starts with the parent's world angle of 30, so halfway to 90 is 60. At the end its
// local angle is 90 - 30 = 60, whereas a tween of the local rotation would leave 90 there.
TEST_F(RotationTweenTest, TheWorldRotationIsTweenedUnderARotatedParent) {
    Transform* parent = MakeObject();
    parent->SetLocalEulerAngles({0, 0, 30});
    Transform* child = MakeChild(parent);
    RotationTweenExtensions::TweenRotation(child, Quaternion::Euler(0, 0, 90), 1, Ease::Linear);
    Tick(2);
    EXPECT_NEAR(child->EulerAngles().z, 60, 1e-3f);
    Tick(2);
    EXPECT_NEAR(child->EulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(child->LocalEulerAngles().z, 60, 1e-3f);
}

// After three ticks the eased value is above 1, and the angle must follow it past 95. An
// interpolation clamped to its end would stop at 90. The fourth tick finishes the tween at exactly
// the end.
TEST_F(RotationTweenTest, AnOvershootingEaseTurnsPastTheEndAndTheLastFrameWritesTheEnd) {
    Transform* target = MakeObject();
    TweenHandle handle = RotationTweenExtensions::TweenRotation(target, Vector3{0, 0, 90}, 1, Ease::OutBack);
    Tick(3);
    EXPECT_GT(target->EulerAngles().z, 95);
    Tick();
    EXPECT_NEAR(target->EulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(RotationTweenTest, AGivenStartShowsDuringTheCallOnlyWithoutDelay) {
    struct Case {
        float delay;
        // The z angle right after the call, before any tick: the given start of 10 without delay,
        // the object's own 0 with one.
        float zAtRun;
    };
    const Case cases[] = {{0, 10}, {0.5f, 0}};
    for (const Case& c : cases) {
        Transform* target = MakeObject();
        TweenHandle handle = RotationTweenExtensions::TweenRotation(target, Vector3{0, 0, 10}, Vector3{0, 0, 20}, 1,
                                                                    Ease::Linear, c.delay);
        EXPECT_NEAR(target->EulerAngles().z, c.zAtRun, 1e-3f) << c.delay;
        handle.Cancel();
    }
}

// Refusing the null target logs one error and keeps the earlier binding, which SetEnd proves by
// still turning the first object.
TEST_F(RotationTweenTest, ATargetWithoutTransformIsRefusedWithAnEngineError) {
    Transform* target = MakeObject();
    RotationTween tween(RotationTween::Options(target, TweenSettings::Linear(1)), Quaternion::Identity(),
                        Quaternion::Euler(0, 0, 90));
    tween.SetTarget(nullptr);
    EXPECT_THAT(ConsoleErrors(), ElementsAre("Failed to set target for rotation tween."));
    tween.SetEnd();
    EXPECT_NEAR(target->EulerAngles().z, 90, 1e-3f);
}

}  // namespace
