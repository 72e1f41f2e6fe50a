#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/AlphaTestSupport.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenEditorExtensions.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/SceneManager.h"
#include "support/AllocationCounter.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTween;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::GraphicAlphaTween;
using Kivo::Systems::TweenSystem::Tweens::UIGraphicAlphaTweenEditorExtensions;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Which tween kind and builders fade which component.
template <typename Alpha>
struct Fade;
template <>
struct Fade<CanvasGroupAlpha> {
    using Tween = CanvasGroupAlphaTween;
    using Builders = CanvasGroupAlphaTweenEditorExtensions;
    static constexpr const char* MissingTargetError =
        "[Kivo] Target: Bare is not a CanvasGroup or SceneObject/Component with one. "
        "(CanvasGroupAlphaTween->SetTarget:";
};
template <>
struct Fade<ImageAlpha> {
    using Tween = GraphicAlphaTween;
    using Builders = UIGraphicAlphaTweenEditorExtensions;
    static constexpr const char* MissingTargetError =
        "[Kivo] Target is not an Graphic or SceneObject/Component with one. (GraphicAlphaTween->SetTarget:";
};

// An ease drawn as a curve through the given values at t = 0, 0.5 and 1.
Kivo::Core::Types::AnimationCurveWrapper CurveThrough(float atStart, float atHalf, float atEnd) {
    return std::make_shared<const Platform::AnimationCurve>(
        std::vector<Platform::Keyframe>{{0, atStart}, {0.5f, atHalf}, {1, atEnd}});
}

template <typename Alpha>
class AlphaFadeTweenTest : public TweenTest {
protected:
    using Component = typename Alpha::Component;
    using Tween = typename Fade<Alpha>::Tween;
    using Builders = typename Fade<Alpha>::Builders;

    static float AlphaOf(const Component* component) { return Alpha::AlphaOf(*component); }

    void SetUp() override {
        TweenTest::SetUp();
        faded = MakeFaded<Alpha>("Faded", 0.6f);
    }

    Component* faded = nullptr;
};

using FadedComponents = ::testing::Types<CanvasGroupAlpha, ImageAlpha>;
TYPED_TEST_SUITE(AlphaFadeTweenTest, FadedComponents);

TYPED_TEST(AlphaFadeTweenTest, WithoutAStartAlphaTheFadeStartsFromTheAlphaReadWhenItWasBuilt) {
    TweenHandle handle = TestFixture::Builders::AlphaTween(this->faded, 0.2f, TweenSettings::Linear(1));
    TypeParam::SetAlpha(*this->faded, 0.9f);
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.4f);
    EXPECT_TRUE(handle.IsActive());
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.2f);
    EXPECT_FALSE(handle.IsActive());
}

TYPED_TEST(AlphaFadeTweenTest, AGivenStartAlphaIsShownDuringTheBuildUnlessADelayHoldsIt) {
    TestFixture::Builders::AlphaTween(this->faded, 0.0f, 1.0f, TweenSettings::Linear(1));
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.0f);

    auto* delayed = MakeFaded<TypeParam>("Delayed", 0.6f);
    TweenHandle handle = TestFixture::Builders::AlphaTween(delayed, 0.0f, 1.0f, TweenSettings::Linear(1, 0.5f));
    this->Tick();
    EXPECT_FLOAT_EQ(this->AlphaOf(delayed), 0.6f);
    this->Tick();
    EXPECT_FLOAT_EQ(this->AlphaOf(delayed), 0.0f);
    this->Tick(4);
    EXPECT_FLOAT_EQ(this->AlphaOf(delayed), 1.0f);
    EXPECT_FALSE(handle.IsActive());
}

TYPED_TEST(AlphaFadeTweenTest, TheEaseIsHeldBetweenStartAndEndAndANaNIsNeverWritten) {
    struct Case {
        const char* what;
        float easedAtHalf;
        float alpha;
    };
    const Case cases[] = {
        {"overshooting past the end", 1.5f, 0.8f},
        {"undershooting past the start", -0.5f, 0.2f},
        {"within", 0.5f, 0.5f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.6f},
    };
    for (const Case& c : cases) {
        TypeParam::SetAlpha(*this->faded, 0.6f);
        typename TestFixture::Tween tween(this->faded, 0.2f, 0.8f, TweenSettings(1, CurveThrough(0, c.easedAtHalf, 1)));
        EXPECT_FALSE(tween.Update(0.5f)) << c.what;
        EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), c.alpha) << c.what;
    }
}

TYPED_TEST(AlphaFadeTweenTest, StartAndEndAreAppliedAtOnceAndTheEndFinishes) {
    typename TestFixture::Tween tween(this->faded, 0.1f, 0.7f, TweenSettings(2, Ease::InQuad, 3));
    tween.SetEnd();
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.7f);
    tween.SetStart();
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.1f);
    EXPECT_TRUE(tween.Update(1.7f));
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.7f);
    EXPECT_FALSE(tween.Update(-0.1f));
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.7f);
}

TYPED_TEST(AlphaFadeTweenTest, SetTargetMovesTheFadeToTheComponentBelowAnObjectKeepingItsAlphas) {
    typename TestFixture::Tween tween(this->faded, 0.0f, 1.0f, TweenSettings::Linear(1));
    Platform::GameObject* parent = Platform::GameObject::CreateUI("Parent");
    auto* other = MakeFaded<TypeParam>("Other", 0.3f);
    other->GetTransform()->SetParent(parent->GetTransform(), false);

    tween.SetTarget(parent);
    tween.Update(0.5f);
    EXPECT_FLOAT_EQ(this->AlphaOf(other), 0.5f);
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.6f);
    EXPECT_TRUE(this->ConsoleErrors().empty());
}

TYPED_TEST(AlphaFadeTweenTest, SetTargetWithoutTheComponentLogsAndKeepsTheTarget) {
    typename TestFixture::Tween tween(this->faded, 0.0f, 1.0f, TweenSettings::Linear(1));
    tween.SetTarget(Platform::GameObject::CreateUI("Bare"));
    auto errors = this->ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith(Fade<TypeParam>::MissingTargetError));
    tween.Update(0.5f);
    EXPECT_FLOAT_EQ(this->AlphaOf(this->faded), 0.5f);
}

TYPED_TEST(AlphaFadeTweenTest, ADestroyedTargetEndsTheFadeWithTheSchedulersErrorLine) {
    TweenHandle handle = TestFixture::Builders::AlphaTween(this->faded, 0.0f, TweenSettings::Linear(1));
    bool completed = false;
    handle.AddOnComplete([&completed] { completed = true; });
    Platform::DestroyImmediate(this->faded->GetGameObject());
    this->Tick();

    auto errors = this->ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith(std::string("[Kivo] [TweenAdmin] Exception while updating ") +
                                      TypeParam::Name + std::string(" at index 0. ")));
    EXPECT_THAT(errors[0], HasSubstr("MissingReferenceException"));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
}

TYPED_TEST(AlphaFadeTweenTest, AnUnsetTargetIsRefusedWhenItsAlphaIsRead) {
    EXPECT_THROW(TestFixture::Builders::AlphaTween(nullptr, 0.0f, TweenSettings::Linear(1)),
                 Platform::NullReferenceException);
}

TYPED_TEST(AlphaFadeTweenTest, ARunningFadeAllocatesNothingPerTick) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    TestFixture::Builders::AlphaTween(this->faded, 0.0f, TweenSettings(100, CurveThrough(0, 0.5f, 1)));
    this->Tick();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 3; ++i) TweenAdmin::EarlyUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
