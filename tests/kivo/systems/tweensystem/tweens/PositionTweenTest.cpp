/*
 * Moves scene objects with position tweens and compares where they are after a known number of
 * ticks. A tick advances the clock by a quarter second, so a one-second linear tween is halfway
 * after two ticks and done after four. Most tests start a tween through the extension call and let
 * the scheduler write the transform. The rebinding and empty-tween tests hold the tween object
 * themselves and call its methods directly, so neither delay nor clock plays a part there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::PositionTween;
using Kivo::Systems::TweenSystem::Tweens::ScaleTween;
using Platform::Transform;
using Platform::Vector3;
using Testing::VectorNear;

using PositionTweenTest = TransformTweenTest;

// The end value asks for y = 8, but the XZ mask leaves y to others. Writing back the y captured at
// the start would undo the outside movement and give 0 here.
TEST_F(PositionTweenTest, AMaskedOutAxisFollowsWhateverElseMovesItDuringTheTween) {
    Transform* target = MakeObject();
    LocalPositionTweenExtensions::TweenPosition(target, Vector3{4, 8, 4}, TweenSettings::Linear(1), AxisMask::XZ);
    for (int frame = 1; frame <= 4; ++frame) {
        // Reads the whole position and changes y alone, so that the x and z written by the tween
        // in the previous frame survive.
        Vector3 moved = target->LocalPosition();
        moved.y = frame * 10.0f;
        target->SetLocalPosition(moved);
        Tick();
        EXPECT_TRUE(VectorNear(target->LocalPosition(), {float(frame), frame * 10.0f, float(frame)})) << frame;
    }
}

// The tween runs from x = 1 to x = 3 in one second, on an object that stands at (9, 9, 9) until
// the tween first writes to it.
TEST_F(PositionTweenTest, WithoutDelayTheStartShowsDuringTheCallWithADelayNothingMovesUntilItHasPassed) {
    const Vector3 untouched{9, 9, 9};
    const Vector3 start{1, 0, 0};
    struct Case {
        float delay;
        Vector3 atRun, afterOneFrame, afterTwoFrames;
    };
    // Without delay x goes 1, 1.5, 2. With a delay of 0.5 the first tick is still inside the
    // delay, and the second lands on its end and writes the start value.
    const Case cases[] = {
        {0, start, {1.5f, 0, 0}, {2, 0, 0}},
        {0.5f, untouched, untouched, start},
    };
    for (const Case& c : cases) {
        Transform* target = MakeObject(untouched);
        TweenHandle handle =
            LocalPositionTweenExtensions::TweenPosition(target, start, Vector3{3, 0, 0}, 1, Ease::Linear, c.delay);
        EXPECT_TRUE(VectorNear(target->LocalPosition(), c.atRun)) << c.delay;
        Tick();
        EXPECT_TRUE(VectorNear(target->LocalPosition(), c.afterOneFrame)) << c.delay;
        Tick();
        EXPECT_TRUE(VectorNear(target->LocalPosition(), c.afterTwoFrames)) << c.delay;
        handle.Cancel();
    }
}

// In the local case x runs from 1 to 3, so halfway is 2 and the world x is 10 + 2 * 2 = 14. In the
// world case x runs from 12 to 3, so halfway is 7.5 and the local x is (7.5 - 10) / 2 = -1.25.
TEST_F(PositionTweenTest, ALocalTweenMovesTheLocalPositionAWorldTweenTheWorldPosition) {
    struct Case {
        bool isLocal;
        Vector3 localHalfway, worldHalfway;
    };
    // The child sits at local (1, 0, 0) under a parent at (10, 0, 0) scaled by 2: world (12, 0, 0).
    const Case cases[] = {
        {true, {2, 0, 0}, {14, 0, 0}},
        {false, {-1.25f, 0, 0}, {7.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        Transform* parent = MakeObject({10, 0, 0});
        parent->SetLocalScale({2, 2, 2});
        Transform* child = MakeChild(parent, {1, 0, 0});
        LocalPositionTweenExtensions::TweenPosition(child, Vector3{3, 0, 0}, TweenSettings::Linear(1), AxisMask::XYZ,
                                                    c.isLocal);
        Tick(2);
        EXPECT_TRUE(VectorNear(child->LocalPosition(), c.localHalfway)) << c.isLocal;
        EXPECT_TRUE(VectorNear(child->Position(), c.worldHalfway)) << c.isLocal;
    }
}

// The start (0, 0, 0) is captured by the call, so the later move to x = 2 is overwritten when the
// delay of two ticks ends. A start read at that moment would leave x at 2 there, and at 3 instead
// of 2 halfway.
TEST_F(PositionTweenTest, TheCurrentStartIsReadDuringTheCallNotWhenTheDelayEnds) {
    Transform* target = MakeObject();
    LocalPositionTweenExtensions::TweenPosition(target, Vector3{4, 0, 0}, 1, Ease::Linear, 0.5f);
    target->SetLocalPosition({2, 0, 0});
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalPosition(), {0, 0, 0}));
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalPosition(), {2, 0, 0}));
}

// A refused target logs one message and leaves the tween bound to its previous transform. An
// accepted one receives the start value captured from the first transform, not its own.
TEST_F(PositionTweenTest, SetTargetRebindsToTheTransformFoundAndKeepsTheCapturedValues) {
    Transform* first = MakeObject({1, 1, 1});
    Transform* other = MakeObject({7, 7, 7}, "Other");
    Transform* inactive = MakeObject({7, 7, 7}, "Inactive");
    inactive->GetGameObject()->SetActive(false);
    Transform* destroyed = MakeObject({}, "Destroyed");
    Platform::DestroyImmediate(destroyed->GetGameObject());
    struct Case {
        const char* name;
        Platform::Object* newTarget;
        Transform* moved;
    };
    const Case cases[] = {
        {"transform", other, other},
        {"scene object", other->GetGameObject(), other},
        {"none", nullptr, first},
        {"inactive scene object", inactive->GetGameObject(), first},
        {"destroyed object", destroyed, first},
    };
    for (const Case& c : cases) {
        // Both objects go back to their initial places, because the previous case left one of them
        // at the end value. The tween below captures its start from the first object.
        first->SetLocalPosition({1, 1, 1});
        other->SetLocalPosition({7, 7, 7});
        PositionTween tween(first, Vector3{3, 3, 3}, TweenSettings::Linear(1, 1));
        const auto refusals = [this] { return console.Matching("Target is not a Transform or SceneObject").size(); };
        // The console keeps the messages of earlier cases, so the refusals are counted as a
        // difference.
        const std::size_t refusedBefore = refusals();
        tween.SetTarget(c.newTarget);
        tween.SetStart();
        EXPECT_TRUE(VectorNear(c.moved->LocalPosition(), {1, 1, 1})) << c.name;
        tween.SetEnd();
        EXPECT_TRUE(VectorNear(c.moved->LocalPosition(), {3, 3, 3})) << c.name;
        const bool refused = c.moved == first;
        EXPECT_EQ(refusals() - refusedBefore, refused ? 1u : 0u) << c.name;
    }
}

// A default-constructed tween has nothing to apply values with, even once it has a target. Update
// must report that by throwing, and the target must stay where it was.
TEST_F(PositionTweenTest, AnEmptyTweenGivenATargetThrowsInsteadOfCallingNothing) {
    Transform* target = MakeObject({1, 1, 1});
    PositionTween position;
    position.SetTarget(target);
    EXPECT_THROW(position.Update(0), Platform::NullReferenceException);
    ScaleTween scale;
    scale.SetTarget(target);
    EXPECT_THROW(scale.Update(0), Platform::NullReferenceException);
    EXPECT_TRUE(VectorNear(target->LocalPosition(), {1, 1, 1}));
}

}  // namespace
