/*
 * Covers what position, scale, rotation and arc tweens have in common under the scheduler. The
 * first test destroys the object in mid-tween and checks that the scheduler catches the exception,
 * logs it once, ends the tween and still runs its completion callback. The second counts memory
 * allocations and expects none once each kind of tween has been started before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "platform/scene/SceneManager.h"
#include "support/AllocationCounter.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::RotationTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings;
using Platform::Transform;
using Platform::Vector3;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

using TransformTweensTest = TransformTweenTest;

TEST_F(TransformTweensTest, ATweenWhoseObjectIsDestroyedEndsWithTheSchedulersErrorLine) {
    struct Case {
        std::string kind;
        // The function named in the log as the place where the tween was made. The arc tween is
        // built inside ArcTween::Create, so its line names Create and not the test body.
        std::string createdIn;
        std::function<TweenHandle(Transform*)> start;
    };
    const Case cases[] = {
        {"PositionTween", "TestBody @ ",
         [](Transform* t) {
             return LocalPositionTweenExtensions::TweenPosition(t, Vector3{1, 1, 1}, TweenSettings::Linear(1));
         }},
        {"ScaleTween", "TestBody @ ",
         [](Transform* t) { return ScaleTweenExtensions::TweenScale(t, Vector3{2, 2, 2}, TweenSettings::Linear(1)); }},
        {"RotationTween", "TestBody @ ",
         [](Transform* t) {
             return RotationTweenExtensions::TweenRotation(t, Vector3{0, 0, 90}, TweenSettings::Linear(1));
         }},
        {"Tween01Value", "Create @ ",
         [](Transform* t) {
             auto tween = ArcTween::Create(t, {}, Vector3{4, 0, 0}, 1, 1, ArcTweenSettings::Default());
             return TweenAdmin::AddTween(tween);
         }},
    };
    for (const Case& c : cases) {
        // Empties the scheduler for each case, since the expected message contains index 0.
        TweenAdmin::ResetForTests();
        Transform* target = MakeObject();
        TweenHandle handle = c.start(target);
        bool completed = false;
        handle.AddOnComplete([&completed] { completed = true; });
        // Updates the tween once with a living object, so that the failure comes from the
        // destruction and not from the start.
        Tick();
        Platform::DestroyImmediate(target->GetGameObject());
        // Errors of earlier cases are still in the console, so the check is that exactly one is
        // added.
        const auto errorsBefore = ConsoleErrors().size();
        Tick();
        auto errors = ConsoleErrors();
        // Must stop the test on failure, because the checks below read the last element, which an
        // empty list does not have.
        ASSERT_THAT(errors, SizeIs(errorsBefore + 1)) << c.kind;
        EXPECT_THAT(errors.back(), StartsWith("[Kivo] [TweenAdmin] Exception while updating " + c.kind)) << c.kind;
        EXPECT_THAT(errors.back(), HasSubstr(" at index 0. " + c.createdIn)) << c.kind;
        EXPECT_THAT(errors.back(), HasSubstr("MissingReferenceException")) << c.kind;
        EXPECT_FALSE(handle.IsActive()) << c.kind;
        EXPECT_TRUE(completed) << c.kind;
    }
}

TEST_F(TransformTweensTest, StartingAndRunningTransformTweensAllocatesNothingOnceTheirPoolsExist) {
    // Without the counter the test could not measure anything, so it is reported as skipped and
    // not as passed.
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Transform* target = MakeObject();
    auto startAll = [target] {
        LocalPositionTweenExtensions::TweenPosition(target, Vector3{1, 1, 1}, TweenSettings::Linear(1));
        ScaleTweenExtensions::TweenScale(target, Vector3{2, 2, 2}, TweenSettings::Linear(1));
        RotationTweenExtensions::TweenRotation(target, Vector3{0, 0, 90}, TweenSettings::Linear(1));
    };
    // Warm-up: the first tween of each kind may allocate its pool, and these allocations must fall
    // before the counting starts.
    startAll();
    // The arc tween is created outside the counted span, so only its updates are measured, not its
    // creation. MakeObject would also allocate.
    auto arc = ArcTween::Create(MakeObject(), {}, Vector3{4, 0, 0}, 1, 1, ArcTweenSettings::Default());
    TweenAdmin::AddTween(arc);
    TweenAdmin::EarlyUpdate();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // The counted span holds this second round of starts and three scheduler updates. Anything
    // that allocates for each tween or for each update shows up in the count.
    startAll();
    for (int i = 0; i < 3; ++i) TweenAdmin::EarlyUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
