/*
 * Checks that scale tweens read and write the local scale, on all axes or on masked ones. Some
 * tests run them through the scheduler in quarter-second ticks, others call SetStart and SetEnd on
 * the tween itself, which write at once. The start scale is captured from the target when the
 * tween is made, and it stays with the tween when the target changes.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::ScaleTween;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Platform::Transform;
using Platform::Vector3;
using Testing::VectorNear;

using ScaleTweenTest = TransformTweenTest;

// The delay of 5 does not hold these calls back. The end comes first because the object already
// has the start scale, so a start written first would go unnoticed.
TEST_F(ScaleTweenTest, EndAndStartAreWrittenAtOnceWithoutTheScheduler) {
    Transform* target = MakeObject();
    ScaleTween tween(target, Vector3{1, 1, 1}, Vector3{2, 3, 4}, TweenSettings::Linear(1, 5));
    tween.SetEnd();
    EXPECT_TRUE(VectorNear(target->LocalScale(), {2, 3, 4}));
    tween.SetStart();
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 1, 1}));
}

// The child's local scale runs from 1 to 3 and is 2 halfway, which the parent doubles to 4.
// Starting from the world scale of 2 would give 2.5 halfway.
TEST_F(ScaleTweenTest, TheCurrentStartIsTheLocalScaleNotTheWorldOne) {
    Transform* parent = MakeObject();
    parent->SetLocalScale({2, 2, 2});
    Transform* child = MakeChild(parent);
    ScaleTweenExtensions::TweenScale(child, Vector3{3, 3, 3}, TweenSettings::Linear(1));
    Tick(2);
    EXPECT_TRUE(VectorNear(child->LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(VectorNear(child->LossyScale(), {4, 4, 4}));
}

TEST_F(ScaleTweenTest, AMaskedOutAxisKeepsItsScale) {
    Transform* target = MakeObject();
    target->SetLocalScale({1, 1, 5});
    ScaleTweenExtensions::TweenScale(target, Vector3{2, 2, 2}, 1, Ease::Linear, 0, AxisMask::XY);
    Tick(4);
    EXPECT_TRUE(VectorNear(target->LocalScale(), {2, 2, 5}));
}

// The scene object passed here stands for its transform. The other object's own scale of 5 is not
// read again, so SetStart writes the 1 captured from the first object.
TEST_F(ScaleTweenTest, ANewTargetTakesTheScalesCapturedFromTheFirst) {
    Transform* first = MakeObject();
    Transform* other = MakeObject({}, "Other");
    other->SetLocalScale({5, 5, 5});
    ScaleTween tween(first, Vector3{2, 2, 2}, TweenSettings::Linear(1, 1));
    tween.SetTarget(other->GetGameObject());
    tween.SetStart();
    EXPECT_TRUE(VectorNear(other->LocalScale(), {1, 1, 1}));
    tween.SetEnd();
    EXPECT_TRUE(VectorNear(other->LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(VectorNear(first->LocalScale(), {1, 1, 1}));
}

}  // namespace
