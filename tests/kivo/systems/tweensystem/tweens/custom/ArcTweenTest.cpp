/*
 * Checks a flight tween that moves, scales and turns a transform towards a fixed or moving target,
 * with optional sideways and vertical bulges on the way. Each test builds settings, creates the
 * tween, hands it to the scheduler and compares the transform after a number of quarter second
 * ticks, often half way, where the curves differ most plainly. Several tests change the object
 * between creating, running and ticking, to pin down when the start is read.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "platform/math/Quaternion.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Types::AnimationCurveWrapper;
using Kivo::Core::Types::Optional::OptionalValue;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;
using Testing::SameRotation;
using Testing::VectorNear;

// Helpers for starting a flight and for settings in which one bulge can be seen on its own.
class ArcTweenTest : public TransformTweenTest {
protected:
    // Runs the flight; it lasts one second, four frames, unless the settings say otherwise.
    static TweenHandle Fly(Transform* transform, OptionalValue<Vector3> start, Vector3 target,
                           const ArcTweenSettings& settings, float startScale = 1, float targetScale = 1) {
        auto tween = ArcTween::Create(transform, start, target, startScale, targetScale, settings);
        return TweenAdmin::AddTween(tween);
    }
    // Only a sideways or only a vertical bulge, growing linearly over the flight.
    static ArcTweenSettings Bulging(float horizontal, float vertical, bool adjustToDirection = true) {
        // An amount of 1 with a linear ease adds 0.5 half way through the flight, a number the
        // tests below rely on.
        ArcTweenSettings settings = ArcTweenSettings::Default();
        settings.HorizontalOvershootAmount = horizontal;
        settings.HorizontalOvershootEase = Ease::Linear;
        settings.VerticalOvershootAmount = vertical;
        settings.VerticalOvershootEase = Ease::Linear;
        settings.VerticalOvershootAdjustToDirection = adjustToDirection;
        return settings;
    }
};

TEST_F(ArcTweenTest, TheDefaultFlightIsAStraightLinearSecondWithoutTurnOrExtraScale) {
    Transform* flier = MakeObject({0, 0, 5});
    // A turned object shows that the flight sets the rotation itself: it is back to none right
    // after the start call, before any tick.
    flier->SetEulerAngles({0, 0, 40});
    TweenHandle handle = Fly(flier, {}, {4, 8, 0}, ArcTweenSettings::Default(), 1, 3);
    EXPECT_TRUE(SameRotation(flier->Rotation(), Quaternion::Identity()));
    Tick(2);
    // Half way between {0, 0} and {4, 8}. The object keeps its own z of 5, although the target's
    // is 0.
    EXPECT_TRUE(VectorNear(flier->Position(), {2, 4, 5}));
    // From 1 to 3 gives 2 half way, in x and y; the z scale stays 1.
    EXPECT_TRUE(VectorNear(flier->LocalScale(), {2, 2, 1}));
    EXPECT_TRUE(SameRotation(flier->Rotation(), Quaternion::Identity()));
    Tick(2);
    EXPECT_TRUE(VectorNear(flier->Position(), {4, 8, 5}));
    EXPECT_TRUE(VectorNear(flier->LocalScale(), {3, 3, 1}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(ArcTweenTest, TheSidewaysBulgeLeansAgainstTheDirectionOfTravelFromWhereTheFlightBegins) {
    struct Case {
        const char* name;
        OptionalValue<Vector3> start;
        float xHalfway;
    };
    // The object stands at x = 5 when the flight begins; the target is at x = 2, ahead of the
    // origin but behind the object.
    const Case cases[] = {
        {"start read at the first update", {}, 3.5f - 0.5f},
        {"start given beyond the target", Vector3{5, 0, 0}, 3.5f - 0.5f},
        {"start given at the origin", Vector3{0, 0, 0}, 1 + 0.5f},
    };
    for (const Case& c : cases) {
        Transform* flier = MakeObject();
        auto tween = ArcTween::Create(flier, c.start, Vector3{2, 0, 0}, 1, 1, Bulging(1, 0));
        // Moved after creation but before the run. With no start given, a start read at creation
        // would be 0 and give 1.5 instead of 3.
        flier->SetPosition({5, 0, 0});
        TweenAdmin::AddTween(tween);
        Tick(2);
        EXPECT_NEAR(flier->Position().x, c.xHalfway, 1e-5f) << c.name;
    }
}

TEST_F(ArcTweenTest, TheVerticalBulgeFollowsTheDirectionOfTravelOnlyWhenAskedTo) {
    struct Case {
        bool adjustToDirection;
        float targetY;
        float bulge;
    };
    // With the adjustment the bulge points down for a target below; without it the bulge points up
    // either way.
    const Case cases[] = {
        {true, 4, 1},
        {true, -4, -1},
        {false, 4, 1},
        {false, -4, 1},
    };
    for (const Case& c : cases) {
        const ArcTweenSettings settings = Bulging(0, 1, c.adjustToDirection);
        // Gives the full signed bulge, before the ease has scaled it down.
        EXPECT_EQ(ArcTween::CalculateVerticalOvershoot(settings, {0, 0, 0}, {0, c.targetY, 0}), c.bulge)
            << c.adjustToDirection << " " << c.targetY;
        Transform* flier = MakeObject();
        Fly(flier, Vector3{0, 0, 0}, {0, c.targetY, 0}, settings);
        Tick(2);
        // Half the way plus half the bulge. For a target at -4 that is -2 - 0.5 = -2.5 with the
        // adjustment and -2 + 0.5 = -1.5 without.
        EXPECT_NEAR(flier->Position().y, c.targetY / 2 + c.bulge / 2, 1e-5f) << c.adjustToDirection << " " << c.targetY;
    }
}

TEST_F(ArcTweenTest, AMovingTargetIsFollowedToTheEnd) {
    Transform* flier = MakeObject();
    Vector3 target{4, 0, 0};
    // The target is a function over a local variable, so that variable must live as long as the
    // flight runs.
    auto tween = ArcTween::Create(flier, Vector3{0, 0, 0}, [&target] { return target; }, 1, 1,
                                  ArcTweenSettings::Default());
    TweenAdmin::AddTween(tween);
    Tick(2);
    EXPECT_NEAR(flier->Position().x, 2, 1e-5f);
    // The position is worked out afresh from the start to the new target and not from where the
    // object is now: at 0.75 that gives 0.75 * 8 = 6 and 0.75 * 4 = 3.
    target = {8, 4, 0};
    Tick();
    EXPECT_TRUE(VectorNear(flier->Position(), {6, 3, 0}));
    Tick();
    EXPECT_TRUE(VectorNear(flier->Position(), {8, 4, 0}));
}

TEST_F(ArcTweenTest, ScaleRotationAndPositionChannelsEachFollowTheirOwnCurve) {
    ArcTweenSettings settings = ArcTweenSettings::Default();
    // Each channel gets its own mix of InQuad, 0.25 half way, and Linear, 0.5 half way, so swapped
    // curves would show in the result.
    settings.PosEaseX = Ease::InQuad;
    settings.PosEaseY = Ease::Linear;
    settings.OffsetScaleAmount = 2;
    settings.ScaleEase = Ease::InQuad;
    settings.RotationAmount = 90;
    settings.RotationEase = Ease::Linear;
    settings.NonUniformScale = true;
    settings.NonUniformScaleEaseX = Ease::Linear;
    settings.NonUniformScaleEaseY = Ease::InQuad;
    Transform* flier = MakeObject({0, 0, 3});
    // An unusual z scale, which the flight must leave as it is.
    flier->SetLocalScale({1, 1, 7});
    Fly(flier, Vector3{0, 0, 0}, {4, 4, 0}, settings, 1, 3);
    Tick(2);
    // x = 4 * 0.25; scale 1 + 2 * 0.5 + 2 * 0.25 = 2.5, shaped by 0.5 in x and 0.25 in y.
    EXPECT_TRUE(VectorNear(flier->Position(), {1, 2, 3}));
    EXPECT_TRUE(VectorNear(flier->LocalScale(), {1.25f, 0.625f, 7}));
    EXPECT_TRUE(SameRotation(flier->Rotation(), Quaternion::Euler(0, 0, 45)));
    Tick(2);
    EXPECT_TRUE(VectorNear(flier->Position(), {4, 4, 3}));
    // At the end all curves are 1: the start scale 1, plus 2 to reach the target scale, plus the
    // offset of 2, makes 5 on both axes.
    EXPECT_TRUE(VectorNear(flier->LocalScale(), {5, 5, 7}));
    EXPECT_TRUE(SameRotation(flier->Rotation(), Quaternion::Euler(0, 0, 90)));
}

TEST_F(ArcTweenTest, WithoutDelayTheFlightShowsDuringTheCallAndBothWaysItStartsWhereTheObjectIsAtItsFirstFrame) {
    struct Case {
        float delay;
        Vector3 scaleAtRun;
    };
    // Without a delay the start call sets the scale to 2 at once; with one the object keeps its 1
    // until the delay has passed.
    const Case cases[] = {
        {0, {2, 2, 1}},
        {0.5f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Transform* flier = MakeObject({1, 0, 0});
        auto tween =
            ArcTween::Create(flier, {}, Vector3{4, 0, 0}, 2, 2, ArcTweenSettings::Default().WithDelay(c.delay));
        TweenHandle handle = TweenAdmin::AddTween(tween);
        EXPECT_TRUE(VectorNear(flier->LocalScale(), c.scaleAtRun)) << c.delay;
        EXPECT_TRUE(VectorNear(flier->Position(), {1, 0, 0})) << c.delay;
        // Moved before the first frame: the running flight reads its start then.
        flier->SetPosition({2, 0, 0});
        // Ticks through the delay and then half the flight: 0 + 2 = 2 ticks, or 2 + 2 = 4.
        Tick(static_cast<int>(c.delay * 4) + 2);
        // Half way from 2 to 4 is 3. A start kept from before the move, 1, would give 2.5.
        EXPECT_NEAR(flier->Position().x, 3, 1e-5f) << c.delay;
        handle.Cancel();
    }
}

TEST_F(ArcTweenTest, TheLongConstructorPutsEachValueInItsPlace) {
    // Many parameters share a type, so the compiler would not notice two in the wrong order. Every
    // number and every ease here is different for that reason.
    const ArcTweenSettings settings(2, Ease::InQuad, 3, Ease::OutQuad, 4, Ease::InCubic, Ease::OutCubic, Ease::InSine,
                                    Ease::OutSine, 5, 6);
    // Curves are compared by their value at 0.5, where the six eases used differ: InQuad gives
    // 0.25, OutQuad 0.75, InCubic 0.125 and OutCubic 0.875, for example.
    auto at = [](const AnimationCurveWrapper& curve) { return curve.Evaluate(0.5f); };
    const AnimationCurveWrapper linear;
    EXPECT_EQ(settings.Duration, 2);
    EXPECT_EQ(at(settings.HorizontalOvershootEase), at(Ease::InQuad));
    EXPECT_EQ(settings.HorizontalOvershootAmount, 3);
    EXPECT_EQ(at(settings.VerticalOvershootEase), at(Ease::OutQuad));
    EXPECT_EQ(settings.VerticalOvershootAmount, 4);
    EXPECT_EQ(at(settings.PosEaseX), at(Ease::InCubic));
    EXPECT_EQ(at(settings.PosEaseY), at(Ease::OutCubic));
    EXPECT_EQ(at(settings.ScaleEase), at(Ease::InSine));
    EXPECT_EQ(at(settings.RotationEase), at(Ease::OutSine));
    EXPECT_EQ(settings.RotationAmount, 5);
    EXPECT_EQ(settings.OffsetScaleAmount, 6);
    // From here on come the settings the constructor takes no argument for. Both non-uniform
    // curves must behave like a default-constructed wrapper.
    EXPECT_EQ(settings.Delay, 0);
    EXPECT_FALSE(settings.NonUniformScale);
    EXPECT_EQ(at(settings.NonUniformScaleEaseX), at(linear));
    EXPECT_EQ(at(settings.NonUniformScaleEaseY), at(linear));
    EXPECT_TRUE(settings.VerticalOvershootAdjustToDirection);
}

}  // namespace
