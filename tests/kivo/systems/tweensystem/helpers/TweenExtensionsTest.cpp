/*
 * Checks which scheduler pool a tween lands in when it is started through TweenExtensions, and
 * whether the caller's own object runs or a copy of it. A test builds a tween, starts it with
 * RunTyped or RunTypedGeneric and reads the pool from the Type of the returned handle. Tick then
 * moves time on in frames of a quarter second, and the handle, the target or the console shows the
 * outcome. A Type of ITween stands for the shared pool, which takes the kinds that have no pool of
 * their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "kivo/systems/tweensystem/tweens/SqueezeYTween.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using namespace TweenTesting;
using namespace Kivo::Systems::TweenSystem::Tweens;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTween;
using Platform::TypeId;
using Platform::Vector3;

class RunTypedTest : public TransformTweenTest {};

// One row of the pool table: make builds the tween on the transform it is given, and pool is the
// Type the handle must report. Kinds that need no target ignore the transform.
struct KnownKind {
    std::string name;
    std::function<std::shared_ptr<ITween>(Platform::Transform*)> make;
    TypeId pool;
};

// Every kind RunTyped knows runs as a copy in its own pool; the order of the checks must not send
// one to another's pool.
TEST_F(RunTypedTest, EachKnownKindRunsInItsOwnPool) {
    // The factories below capture this by reference, so it has to stay alive until the loop has
    // called them.
    const TweenSettings settings = TweenSettings::Linear(1);
    const std::vector<KnownKind> kinds = {
        {"CanvasGroupAlphaTween",
         [&](Platform::Transform* t) {
             auto* group = t->GetGameObject()->AddComponent<Platform::UI::CanvasGroup>();
             return std::make_shared<CanvasGroupAlphaTween>(group, 0.0f, settings);
         },
         TypeId::Of<CanvasGroupAlphaTween>()},
        {"PositionTween", [&](Platform::Transform* t) { return std::make_shared<PositionTween>(t, Vector3{1, 0, 0}, settings); },
         TypeId::Of<PositionTween>()},
        {"RotationTween",
         [&](Platform::Transform* t) {
             return std::make_shared<RotationTween>(RotationTween::Options(t, settings), Platform::Quaternion::Identity(),
                                                    Platform::Quaternion::Euler(0, 0, 90));
         },
         TypeId::Of<RotationTween>()},
        {"ScaleTween", [&](Platform::Transform* t) { return std::make_shared<ScaleTween>(t, Vector3{2, 2, 2}, settings); },
         TypeId::Of<ScaleTween>()},
        {"Tween01", [&](Platform::Transform*) { return std::make_shared<Tween01>(settings, [](float) {}); },
         TypeId::Of<Tween01>()},
        {"MultiPropertyTween",
         [&](Platform::Transform* t) {
             return std::make_shared<MultiPropertyTween>(t, nullptr, Custom::MultiPropertyTweenSettings{});
         },
         TypeId::Of<MultiPropertyTween>()},
        {"ReactiveTween", [&](Platform::Transform*) { return std::make_shared<ReactiveTween>(false); },
         TypeId::Of<ReactiveTween>()},
        {"GraphicAlphaTween",
         [&](Platform::Transform* t) {
             // From this row on the expected pool is ITween: RunTyped keeps no separate pool for
             // these kinds, so they share one.
             auto* image = t->GetGameObject()->AddComponent<Platform::UI::Image>();
             return std::make_shared<GraphicAlphaTween>(image, 0.0f, settings);
         },
         TypeId::Of<ITween>()},
        {"DelayTween", [&](Platform::Transform*) { return std::make_shared<DelayTween>(1.0f); }, TypeId::Of<ITween>()},
        {"Tween01Value", [&](Platform::Transform*) {
             // A value tween must not be taken for a plain Tween01, whose own pool is expected
             // further up.
             return std::make_shared<Tween01Value<int>>(3, settings, [](float, const int&) {});
         },
         TypeId::Of<ITween>()},
    };
    for (const KnownKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A new object for each row keeps the tweens apart, and the components some factories add
        // do not pile up on one target.
        TweenHandle handle = TweenExtensions::RunTyped(kind.make(MakeObject()));
        EXPECT_EQ(handle.Type, kind.pool);
        EXPECT_TRUE(handle.IsActive());
    }
}

TEST_F(RunTypedTest, AKnownKindRunsACopySoLaterChangesToTheObjectDoNotReachIt) {
    Platform::Transform* target = MakeObject();
    auto tween = std::make_shared<ScaleTween>(target, Vector3{1, 1, 1}, Vector3{3, 3, 3}, TweenSettings::Linear(1));
    TweenHandle handle = TweenExtensions::RunTyped(tween);
    // RunTyped has already taken its copy, so this changes just the caller's object. If it reached
    // the running tween, the scale would still be waiting after 0.5 seconds instead of being
    // halfway: 1 + (3 - 1) * 0.5 = 2.
    tween->SetDelay(10);
    Tick(2);
    EXPECT_TRUE(Testing::VectorNear(target->LocalScale(), {2, 2, 2}));
    // Four frames make the full second, so the copy ends here in spite of the delay of 10 on the
    // original.
    Tick(2);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(RunTypedTest, AnOtherKindRunsThatVeryObjectSoLaterChangesReachIt) {
    auto tween = std::make_shared<DelayTween>(0.5f);
    TweenHandle handle = TweenExtensions::RunTyped(tween);
    tween->SetDelay(2);
    // One second in: the first delay would have ended.
    Tick(4);
    EXPECT_TRUE(handle.IsActive());
    // Nine frames in all are 2.25 seconds, past the new delay of 2.
    Tick(5);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(RunTypedTest, AnArcFlightRunsAsACopyInTheValueTweenPoolOfItsState) {
    Platform::Transform* target = MakeObject();
    auto flight = std::make_shared<Tween01Value<ArcTween::State>>(
        ArcTween::Create(target, {}, Vector3{4, 0, 0}, 1, 1, Custom::ArcTweenSettings{}));
    // The template argument names the state whose value tweens get their own pool; for a matching
    // tween the handle must report that pool and not ITween.
    TweenHandle handle = TweenExtensions::RunTypedGeneric<ArcTween::State>(flight);
    EXPECT_EQ(handle.Type, TypeId::Of<Tween01Value<ArcTween::State>>());
    Tick(10);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(RunTypedTest, RunTypedGenericRunsEverythingElseInTheSharedPool) {
    const TweenSettings settings = TweenSettings::Linear(1);
    // The first two kinds have their own pools under RunTyped. RunTypedGeneric singles out just
    // the state type it was given, so these two and a value tween with a float state all go to the
    // shared pool.
    const std::vector<std::shared_ptr<ITween>> others = {
        std::make_shared<ScaleTween>(MakeObject(), Vector3{2, 2, 2}, settings),
        std::make_shared<Tween01>(settings, [](float) {}),
        std::make_shared<Tween01Value<float>>(1.0f, settings, [](float, const float&) {}),
    };
    for (const auto& tween : others) {
        TweenHandle handle = TweenExtensions::RunTypedGeneric<ArcTween::State>(tween);
        EXPECT_EQ(handle.Type, TypeId::Of<ITween>());
    }
}

// The shared pool cannot hold an empty tween; a field that made none must not take the game down.
TEST_F(RunTypedTest, NoTweenLogsAnErrorAndGivesTheDefaultHandle) {
    const std::vector<std::function<TweenHandle()>> runs = {
        [] { return TweenExtensions::RunTyped(nullptr); },
        [] { return TweenExtensions::RunTypedGeneric<ArcTween::State>(nullptr); },
    };
    for (const auto& run : runs) {
        // The console still holds the error of the first run when the second starts, so the check
        // is on the difference: 1 before, 2 after.
        const std::size_t before = ConsoleErrors().size();
        TweenHandle handle = run();
        EXPECT_TRUE(handle.IsDefault());
        const auto errors = ConsoleErrors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find("was given no tween"), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find("TweenExtensionsTest"), std::string::npos) << errors.back();
    }
    Tick();
    // No shared pool may exist even after a frame has run. This relies on each test starting
    // without pools, as other tests here do fill that one.
    EXPECT_FALSE(TweenAdmin::PoolInfoForTests<ITween>().has_value());
}

TEST_F(RunTypedTest, ATweenInTheSharedPoolOnADestroyedTargetEndsWithTheSchedulersError) {
    auto* image = MakeObject()->GetGameObject()->AddComponent<Platform::UI::Image>();
    // With a delay of 0.5 the tween is still waiting when its target is destroyed, so the failure
    // comes from a later update by the scheduler and not from RunTyped.
    TweenHandle handle =
        TweenExtensions::RunTyped(std::make_shared<GraphicAlphaTween>(image, 1.0f, 0.0f, TweenSettings::Linear(1, 0.5f)));
    Platform::DestroyImmediate(image->GetGameObject());
    Tick(3);
    // Three frames are 0.75 seconds, short of the regular end at 1.5, so it is the failure that
    // ended the tween.
    EXPECT_FALSE(handle.IsActive());
    const auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Exception while updating ITween at index 0."), std::string::npos) << errors[0];
}

}  // namespace
