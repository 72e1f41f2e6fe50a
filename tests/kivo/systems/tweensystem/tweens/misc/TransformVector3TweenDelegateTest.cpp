/*
 * Applies a vector tween to an object's local position and checks which axes it writes and how it
 * treats time. Make passes the delegate a getter and a setter, so it can read the current vector,
 * replace the masked axes and write the whole back. Tests call SetEnd or Update directly, with no
 * scheduler involved.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/misc/TransformVector3TweenDelegate.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::Misc::TransformVector3TweenDelegate;
using Platform::Transform;
using Platform::Vector3;
using Testing::VectorNear;

class TransformVector3TweenDelegateTest : public TransformTweenTest {
protected:
    // The unary plus turns each captureless lambda into a plain function pointer.
    TransformVector3TweenDelegate Make(Transform* target, AxisMask mask, Ease ease = Ease::Linear) {
        return TransformVector3TweenDelegate(
            TransformVector3TweenDelegate::Options(target, 1, ease, 1), start, end, mask,
            +[](const Transform& transform) { return transform.LocalPosition(); },
            +[](Transform& transform, const Vector3& value) { transform.SetLocalPosition(value); });
    }

    const Vector3 start{1, 2, 3};
    const Vector3 end{5, 6, 7};
    // Far from both start and end on each axis, so an untouched axis is easy to tell from a
    // tweened one.
    const Vector3 current{10, 20, 30};
};

TEST_F(TransformVector3TweenDelegateTest, OnlyTheMaskedAxesMoveTheOthersKeepTheCurrentValue) {
    struct Case {
        AxisMask mask;
        Vector3 expected;
    };
    const Case cases[] = {
        {AxisMask::X, {5, 20, 30}},  {AxisMask::Y, {10, 6, 30}}, {AxisMask::Z, {10, 20, 7}},
        {AxisMask::XY, {5, 6, 30}},  {AxisMask::XZ, {5, 20, 7}}, {AxisMask::YZ, {10, 6, 7}},
        {AxisMask::XYZ, {5, 6, 7}},
    };
    // Every case gets a new object, since a masked axis moved by one case would otherwise be the
    // current value of the next.
    for (const Case& c : cases) {
        Transform* target = MakeObject(current);
        Make(target, c.mask).SetEnd();
        EXPECT_TRUE(VectorNear(target->LocalPosition(), c.expected)) << static_cast<int>(c.mask);
    }
}

TEST_F(TransformVector3TweenDelegateTest, TheEaseIsTakenAtTheCappedTimeAndMayOvershoot) {
    struct Case {
        Ease ease;
        float t;
        float x;
        bool finished;
    };
    // A negative time writes nothing, so x keeps its 10, while time 0 already writes the start, 1.
    // InQuad at 0.5 is 0.25, giving 1 + 4 * 0.25 = 2. Time 1.7 is capped to 1 before easing, so
    // OutBack lands exactly on 5 and the tween reports that it has finished.
    const Case cases[] = {
        {Ease::Linear, -0.1f, 10, false},
        {Ease::Linear, 0, 1, false},
        {Ease::InQuad, 0.5f, 2, false},
        // OutBack passes its end before it settles: the tween follows it past the end value.
        {Ease::OutBack, 0.8f, 1 + 4 * 1.0464506f, false},
        {Ease::Linear, 1, 5, true},
        {Ease::OutBack, 1.7f, 5, true},
    };
    for (const Case& c : cases) {
        Transform* target = MakeObject(current);
        EXPECT_EQ(Make(target, AxisMask::X, c.ease).Update(c.t), c.finished) << c.t;
        EXPECT_NEAR(target->LocalPosition().x, c.x, 1e-4f) << c.t;
    }
}

}  // namespace
