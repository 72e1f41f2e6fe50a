/*
 * Exercises a tween that drives position, rotation about z, scale and opacity of one object from
 * separate curves. The fixture builds a panel with distinct values on each axis, and a test fills
 * a settings object, then either hands the tween to the scheduler with Run or gets it unscheduled
 * from Build and applies its start or end directly. Relative channels add the curve to the value
 * read when the tween was built, so the order of building, changing the object and applying
 * matters throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "support/AllocationCounter.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;
using Kivo::Systems::TweenSystem::Tweens::Custom::ValueCurve;
using Platform::Vector3;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Loose enough for the rounding of curve evaluation and angle conversion, far below the
// differences the tests look for.
constexpr float Tolerance = 1e-4f;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A straight line through (0, from) and (endTime, to), going on at the same slope past 1 as far
// as endTime.
ValueCurve Line(float from, float to, float endTime = 1) {
    // Using the same slope as both tangents keeps the segment straight. Line(0, 20, 2) has slope
    // 10, so it gives 10 at time 1 and 11.25 at time 1.125.
    float slope = (to - from) / endTime;
    return std::make_shared<const Platform::AnimationCurve>(
        std::vector<Platform::Keyframe>{{0, from, slope, slope}, {endTime, to, slope, slope}});
}
// One key is enough: the curve has that value at whatever time it is read, so start and end give
// the same result.
ValueCurve Constant(float value) {
    return std::make_shared<const Platform::AnimationCurve>(std::vector<Platform::Keyframe>{{0, value}});
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

class MultiPropertyTweenTest : public TweenTest {
protected:
    // The axes get different numbers so that a value written to the wrong axis cannot pass by
    // chance.
    void SetUp() override {
        TweenTest::SetUp();
        object = Platform::GameObject::CreateUI("Panel");
        transform = object->GetTransform();
        group = object->AddComponent<Platform::UI::CanvasGroup>();
        transform->SetLocalPosition({3, 5, 7});
        transform->SetLocalScale({2, 3, 4});
    }

    // Builds the tween and starts it on the scheduler; the handle reports whether it is still
    // running and can cancel it.
    TweenHandle Run(const MultiPropertyTweenSettings& settings) {
        return MultiPropertyTweenExtensions::TweenMulti(transform, group, settings);
    }
    // The tween is returned without being scheduled, so nothing moves until the test calls
    // SetStart, SetEnd or the Run extension.
    MultiPropertyTween Build(const MultiPropertyTweenSettings& settings) {
        return MultiPropertyTweenExtensions::TweenMulti_NoRun(transform, group, settings);
    }

    Platform::GameObject* object = nullptr;
    Platform::Transform* transform = nullptr;
    Platform::UI::CanvasGroup* group = nullptr;
};

TEST_F(MultiPropertyTweenTest, ARelativeYCurveMovesUpFromWhereTheObjectWasBuiltWithoutTheSettingsEase) {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    // At half time InQuad would give a quarter of the way, y = 5 + 2.5 = 7.5. The expected 10
    // shows that the curve is read at the plain time and the ease is ignored.
    settings.TweenSettings = TweenSettings(1, Ease::InQuad);
    settings.TweenPosY = true;
    settings.PosYCurve = Line(0, 10);
    TweenHandle handle = Run(settings);
    ExpectNear(transform->LocalPosition(), {3, 5, 7});

    // Moving the object after the build must not shift the result: y is computed from the 5 read
    // at build time, so the 100 is simply overwritten.
    transform->SetLocalPosition({3, 100, 7});
    Tick(2);
    ExpectNear(transform->LocalPosition(), {3, 10, 7});
    Tick(2);
    ExpectNear(transform->LocalPosition(), {3, 15, 7});
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(MultiPropertyTweenTest, OpacityIsTheCurveAloneOrAddedToTheAlphaAtBuildTime) {
    struct Case {
        const char* what;
        bool relative;
        float alphaAtBuild;
        float curveValue;
        float alpha;
    };
    // The second case adds 0.5 + 0.2 = 0.7. In the third, 0.8 + 0.5 = 1.3 goes past the range of a
    // group's alpha and ends up as 1.
    const Case cases[] = {
        {"absolute ignores the alpha the group had", false, 0.9f, 0.3f, 0.3f},
        {"relative adds to it", true, 0.5f, 0.2f, 0.7f},
        {"relative past 1 is held there by the group", true, 0.8f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        group->SetAlpha(c.alphaAtBuild);
        MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
        settings.TweenOpacity = true;
        settings.OpacityIsRelative = c.relative;
        settings.OpacityCurve = Constant(c.curveValue);
        MultiPropertyTween tween = Build(settings);
        // Changed between build and start so that a tween reading the alpha late would be caught:
        // the second case would then give 0.3 instead of 0.7.
        group->SetAlpha(0.1f);
        tween.SetStart();
        EXPECT_FLOAT_EQ(group->Alpha(), c.alpha) << c.what;
    }
}

TEST_F(MultiPropertyTweenTest, WithoutACanvasGroupOrWithADestroyedOneTheOpacityChannelIsSilentlyOff) {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.TweenOpacity = true;
    settings.TweenPosX = true;
    settings.PosXCurve = Constant(1);
    // One tween never had a group, the other loses it after the build. The x channel is on as
    // well, to show that the rest of the tween carries on: 3 + 1 = 4.
    MultiPropertyTween withoutGroup(transform, nullptr, settings);
    MultiPropertyTween withGroup = Build(settings);
    Platform::DestroyImmediate(group);

    withoutGroup.SetEnd();
    ExpectNear(transform->LocalPosition(), {4, 5, 7});
    // Puts x somewhere else first, so the 4 checked next must come from the second tween, which
    // still adds to the 3 it read when built.
    transform->SetLocalPosition({0, 5, 7});
    withGroup.SetEnd();
    ExpectNear(transform->LocalPosition(), {4, 5, 7});
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(MultiPropertyTweenTest, ScaleIsUniformOrPerAxisRelativeOrAbsoluteAndLeavesZ) {
    struct Case {
        const char* what;
        bool uniform;
        bool relative;
        bool x;
        bool y;
        Vector3 scale;
    };
    // The object starts at scale (2, 3, 4). Uniform relative adds 0.5 to x and y, giving 2.5 and
    // 3.5. In the first case the y curve would give 0.75, so the expected 0.5 proves that the
    // uniform curve wins over the axis flags. An axis whose flag is off keeps its scale, and z
    // stays 4 in each case.
    const Case cases[] = {
        {"uniform absolute, the axis flags unread", true, false, true, true, {0.5f, 0.5f, 4}},
        {"uniform relative", true, true, false, false, {2.5f, 3.5f, 4}},
        {"x relative", false, true, true, false, {2.5f, 3, 4}},
        {"y absolute", false, false, false, true, {2, 0.75f, 4}},
    };
    for (const Case& c : cases) {
        // The previous case has changed the scale, and relative cases read it at build time, so it
        // has to be put back before Build.
        transform->SetLocalScale({2, 3, 4});
        MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
        settings.UniformScale = c.uniform;
        settings.ScaleIsRelative = c.relative;
        settings.UniformScaleCurve = Constant(0.5f);
        settings.TweenScaleX = c.x;
        settings.ScaleXCurve = Constant(0.5f);
        settings.TweenScaleY = c.y;
        settings.ScaleYCurve = Constant(0.75f);
        Build(settings).SetEnd();
        SCOPED_TRACE(c.what);
        ExpectNear(transform->LocalScale(), c.scale);
    }
}

TEST_F(MultiPropertyTweenTest, RotationAboutZAddsToTheAnglesAtBuildTimeOrReplacesThem) {
    struct Case {
        bool relative;
        float z;
    };
    // The curve ends at 90: added to the 30 degrees at build time it gives 120, as a replacement
    // it gives 90.
    for (const Case& c : {Case{true, 120}, Case{false, 90}}) {
        transform->SetLocalEulerAngles({0, 0, 30});
        MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
        settings.TweenRotZ = true;
        settings.RotationIsRelative = c.relative;
        settings.RotZCurve = Line(0, 90);
        Build(settings).SetEnd();
        ExpectNear(transform->LocalEulerAngles(), {0, 0, c.z});
    }
}

TEST_F(MultiPropertyTweenTest, ALoopRunsPastOneInTheLastFrameOfACycleRestartsFromThereAndNeverCompletes) {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.Loop = true;
    settings.PositionIsRelative = false;
    settings.TweenPosX = true;
    // The curve goes on to time 2 so that a read past 1 is visible as a larger value instead of
    // being held at the last key.
    settings.PosXCurve = Line(0, 20, 2);
    TweenHandle handle = Run(settings);
    std::vector<float> xs;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1, 0.375);
        xs.push_back(transform->LocalPosition().x);
    }
    // Frames of 0.375 reach 0.375, 0.75 and 1.125 of the one-second cycle, and x is ten times
    // that. The third frame is not capped at 1. The extra 0.125 is then dropped: carrying it over
    // would make the fourth value 5, not 3.75.
    const float expected[] = {3.75f, 7.5f, 11.25f, 3.75f, 7.5f, 11.25f};
    for (int frame = 0; frame < 6; ++frame) EXPECT_NEAR(xs[frame], expected[frame], Tolerance) << frame;

    // Forty more frames are about fifteen cycles, after which the loop must still be running; only
    // the cancel ends it.
    RunFrames(40, 0.375);
    EXPECT_TRUE(handle.IsActive());
    float last = transform->LocalPosition().x;
    handle.Cancel();
    RunFrames(3, 0.375);
    EXPECT_EQ(transform->LocalPosition().x, last);
}

TEST_F(MultiPropertyTweenTest, ALoopOfNoLengthKeepsApplyingItsEnd) {
    // A duration of zero leaves no time to divide by, so the loop has to settle on the curve's end
    // value instead of producing a NaN.
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default().WithDuration(0);
    settings.Loop = true;
    settings.PositionIsRelative = false;
    settings.TweenPosX = true;
    settings.PosXCurve = Line(0, 5);
    TweenHandle handle = Run(settings);
    Tick();
    EXPECT_NEAR(transform->LocalPosition().x, 5, Tolerance);
    // Moves the object away to show that the end is written again in the next frame, not just
    // once.
    transform->SetLocalPosition({1, 5, 7});
    Tick();
    EXPECT_NEAR(transform->LocalPosition().x, 5, Tolerance);
    EXPECT_TRUE(handle.IsActive());
}

TEST_F(MultiPropertyTweenTest, WithNoChannelItChangesNothingAndFinishesAfterItsDuration) {
    // Without channels the tween is a plain timer of the default one second: still active after
    // 0.75 s, finished after 1 s.
    TweenHandle handle = Run(MultiPropertyTweenSettings::Default());
    Tick(3);
    EXPECT_TRUE(handle.IsActive());
    Tick();
    EXPECT_FALSE(handle.IsActive());
    ExpectNear(transform->LocalPosition(), {3, 5, 7});
    ExpectNear(transform->LocalScale(), {2, 3, 4});
}

TEST_F(MultiPropertyTweenTest, ADelayHoldsEverythingAndCountsFromTheBuild) {
    // The curve starts at 1, not 0, so the moment the delay ends is visible as a jump from 3 to 4.
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default().WithDuration(2).WithDelay(0.5f);
    settings.TweenPosX = true;
    settings.PosXCurve = Line(1, 3);
    MultiPropertyTween tween = Build(settings);
    EXPECT_EQ(tween.Duration(), 2);
    EXPECT_EQ(tween.Delay(), 0.5f);
    // Building alone hands nothing to the scheduler, so it has no pool for this tween type yet.
    EXPECT_FALSE(TweenAdmin::PoolInfoForTests<MultiPropertyTween>().has_value());

    // Half of the delay passes before the tween is even scheduled. The next tick completes the 0.5
    // s and applies the start, 3 + 1 = 4; a delay counted from Run would still hold x at 3. Eight
    // more frames are the full two seconds, ending at 3 + 3 = 6.
    Tick();
    Kivo::Systems::TweenSystem::TweenExtensions::Run(tween);
    ExpectNear(transform->LocalPosition(), {3, 5, 7});
    Tick();
    ExpectNear(transform->LocalPosition(), {4, 5, 7});
    Tick(8);
    ExpectNear(transform->LocalPosition(), {6, 5, 7});
}

TEST_F(MultiPropertyTweenTest, CurveValuesThatAreNoFiniteNumberLeaveTheirValueAlone) {
    // Each kind of channel gets a NaN or an infinity. Written through, such a value would spoil
    // the transform for later reads, so the channel must skip the write and leave the old value in
    // place.
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.TweenPosX = true;
    settings.PosXCurve = Constant(NaN);
    settings.TweenPosY = true;
    settings.PosYCurve = Constant(Infinity);
    settings.TweenRotZ = true;
    settings.RotZCurve = Constant(NaN);
    settings.UniformScale = true;
    settings.UniformScaleCurve = Constant(-Infinity);
    settings.TweenOpacity = true;
    settings.OpacityCurve = Constant(NaN);
    group->SetAlpha(0.4f);
    Build(settings).SetEnd();
    ExpectNear(transform->LocalPosition(), {3, 5, 7});
    ExpectNear(transform->LocalEulerAngles(), {0, 0, 0});
    ExpectNear(transform->LocalScale(), {2, 3, 4});
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
}

TEST_F(MultiPropertyTweenTest, AnEnabledChannelWithoutCurveFailsTheUpdateAfterTheChannelsBeforeIt) {
    // The delay leaves the first evaluation to the tick, where the scheduler catches the exception
    // and logs it.
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default().WithDelay(0.25f);
    settings.TweenOpacity = true;
    settings.OpacityCurve = Constant(0.3f);
    // The channel is switched on but gets no curve. Opacity is applied before position, so the
    // group already has 0.3 when the x channel throws; nothing is rolled back.
    settings.TweenPosX = true;
    TweenHandle handle = Run(settings);
    Tick();

    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while updating MultiPropertyTween at index 0. "));
    EXPECT_THAT(errors[0], HasSubstr("NullReferenceException"));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    ExpectNear(transform->LocalPosition(), {3, 5, 7});
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(MultiPropertyTweenTest, ADestroyedObjectEndsTheTweenWithTheSchedulersErrorLine) {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.TweenOpacity = true;
    settings.OpacityCurve = Line(0, 1);
    TweenHandle handle = Run(settings);
    // The tween is not told about the destruction. It finds out at its next update, which throws,
    // and the scheduler logs that one line and drops the tween.
    Platform::DestroyImmediate(object);
    Tick();

    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while updating MultiPropertyTween at index 0. "));
    EXPECT_THAT(errors[0], HasSubstr("MissingReferenceException"));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(MultiPropertyTweenTest, SetTargetMovesOnlyTheTransformAndRefusesWhatHasNone) {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.TweenPosX = true;
    settings.PosXCurve = Line(0, 10);
    MultiPropertyTween tween = Build(settings);
    Platform::GameObject* other = Platform::GameObject::CreateUI("Other");

    // Changing the target does not read a new starting point: x ends at 3 + 10 = 13, with the 3
    // coming from the panel the tween was built on.
    tween.SetTarget(other);
    tween.SetEnd();
    EXPECT_NEAR(other->GetTransform()->LocalPosition().x, 13, Tolerance);
    EXPECT_TRUE(ConsoleErrors().empty());

    tween.SetTarget(nullptr);
    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] Target is not a Transform or SceneObject with one. "
                                      "(MultiPropertyTween->SetTarget:"));
    // After the refused null the tween must still hold the previous target. Clearing the position
    // first makes sure that the 3 comes from this SetStart.
    other->GetTransform()->SetLocalPosition({});
    tween.SetStart();
    EXPECT_NEAR(other->GetTransform()->LocalPosition().x, 3, Tolerance);
}

TEST_F(MultiPropertyTweenTest, ARunningTweenAllocatesNothingPerTick) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default();
    settings.Loop = true;
    settings.TweenOpacity = true;
    settings.OpacityCurve = Line(0, 1);
    // The uniform scale stays off so that both axis channels run, which puts as many curves as
    // possible into one update.
    settings.TweenPosX = settings.TweenPosY = settings.TweenRotZ = true;
    settings.PosXCurve = settings.PosYCurve = settings.RotZCurve = Line(0, 10);
    settings.TweenScaleX = settings.TweenScaleY = true;
    settings.ScaleXCurve = settings.ScaleYCurve = Line(0, 1);
    Run(settings);
    // One tick before counting lets work done on the first update happen outside the measurement.
    Tick();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Calls the scheduler directly, so allocations made by the rest of a test frame are not
    // counted.
    for (int i = 0; i < 3; ++i) TweenAdmin::EarlyUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
