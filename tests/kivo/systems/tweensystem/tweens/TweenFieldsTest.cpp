/*
 * Checks the field objects that hold a tween's settings and build the tween from them, either
 * directly or wrapped in a TweenDescription that can pass on duration and delay overrides. Most
 * tests fill in a field, build with CreateTween or CreateTweenWithTarget, and then either read the
 * tween and jump it with SetStart and SetEnd, or run it and advance time with Tick. The object to
 * act on comes from the field itself, from the build call, or from an earlier build. Where no
 * tween can be built, the tests expect a null result with a console error, or in one case an
 * exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/AlphaTestSupport.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenField.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"
#include "kivo/systems/tweensystem/tweens/TransformTweenTestSupport.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/DescriptionTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/RelativePositionTweenField.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using namespace Kivo::Systems::TweenSystem;
using Helpers::TweenDescription;
using Helpers::TweenField;
using Platform::Transform;
using Platform::Vector3;
using Testing::VectorNear;
using Tweens::Misc::DescriptionTweenField;
using Tweens::Misc::RelativePositionTweenField;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Helpers for building scale fields and wrapping fields in descriptions, on top of the transform
// fixture.
class TweenFieldsTest : public TweenTesting::TransformTweenTest {
protected:
    // Scales from 0 to 1 on every axis, so the scale read back equals the share of the duration
    // that has passed. Transform_ is left unset: the caller must set it or build for a target.
    static std::shared_ptr<Tweens::ScaleTweenField> Scale(float duration, float delay = 0) {
        auto field = std::make_shared<Tweens::ScaleTweenField>();
        field->StartScale_ = {0, 0, 0};
        field->EndScale_ = {1, 1, 1};
        field->Duration_ = duration;
        field->Delay_ = delay;
        return field;
    }
    static std::shared_ptr<TweenDescription> Describe(std::shared_ptr<TweenField> field) {
        return std::make_shared<TweenDescription>(std::move(field));
    }
};

TEST_F(TweenFieldsTest, ADelayOverrideReachesRotationAndScaleTweensOnlyThroughADescription) {
    struct Case {
        std::string kind;
        std::shared_ptr<TweenField> field;
        float expectedDelay;
    };
    auto rotation = std::make_shared<Tweens::RotationTweenField>();
    rotation->Delay_ = 0.25f;
    auto fade = std::make_shared<Tweens::CanvasGroupAlphaTweenField>();
    fade->Delay_ = 0.25f;
    auto sequence = std::make_shared<Tweens::SequenceTweenField>();
    // The inner delay of 0.25 stays with the inner tween, so the sequence itself reports a delay
    // of 0.
    sequence->Tweens_.push_back({Scale(1, 0.25f)});
    auto relative = std::make_shared<RelativePositionTweenField>();
    relative->TweenSettings = TweenSettings::Linear(1, 0.25f);
    // Every field is authored with a delay of 0.25 and built with an override of 2. Rotation and
    // scale take the 2; alpha and relative position keep 0.25.
    const Case cases[] = {
        {"rotation", rotation, 2}, {"scale", Scale(1, 0.25f), 2},         {"alpha", fade, 0.25f},
        {"sequence", sequence, 0}, {"relative position", relative, 0.25f},
    };
    Transform* target = MakeObject();
    // Gives the alpha field the component it fades; the other fields need only the transform.
    target->GetGameObject()->AddComponent<Platform::UI::CanvasGroup>();
    for (const Case& c : cases) {
        // The empty second argument leaves the duration alone, and 2.0f overrides the delay.
        std::shared_ptr<ITween> tween = Describe(c.field)->CreateTween(target->GetGameObject(), {}, 2.0f);
        ASSERT_NE(tween, nullptr) << c.kind;
        EXPECT_FLOAT_EQ(tween->Delay(), c.expectedDelay) << c.kind;
    }
}

// Maps a kind of alpha target to the field that fades it, so the typed tests below can be written
// once. The general template has no body: a kind added to AlphaKinds without its own
// specialisation will not compile.
template <typename Traits>
struct FieldOf;
template <>
struct FieldOf<TweenTesting::CanvasGroupAlpha> {
    using Type = Tweens::CanvasGroupAlphaTweenField;
};
template <>
struct FieldOf<TweenTesting::ImageAlpha> {
    using Type = Tweens::UIGraphicAlphaTweenField;
};

template <typename Traits>
class AlphaTweenFieldTest : public TweenTesting::TweenTest {};
using AlphaKinds = ::testing::Types<TweenTesting::CanvasGroupAlpha, TweenTesting::ImageAlpha>;
TYPED_TEST_SUITE(AlphaTweenFieldTest, AlphaKinds);

TYPED_TEST(AlphaTweenFieldTest, FromCurrentAlphaStartsAtTheTargetsAlphaAndLaterBuildsWithoutTargetReuseIt) {
    auto* faded = TweenTesting::MakeFaded<TypeParam>("Faded", 0.3f);
    typename FieldOf<TypeParam>::Type field;
    field.FromCurrentAlpha_ = true;
    // Must be ignored, as FromCurrentAlpha_ is set. It differs from the real alpha of 0.3 so that
    // a mix-up would show.
    field.StartAlpha_ = 0.9f;
    field.EndAlpha_ = 1;
    field.Duration_ = 1;
    field.Delay_ = 1;

    // The overrides are not applied to a build for a target.
    std::shared_ptr<ITween> first = field.CreateTweenWithTarget(faded->GetGameObject(), 5.0f, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Duration(), 1);
    EXPECT_FLOAT_EQ(first->Delay(), 1);
    // Applies progress 0 by hand, without the scheduler and without waiting for the delay, so the
    // alpha shows where the fade begins.
    first->SetStart();
    EXPECT_FLOAT_EQ(TypeParam::AlphaOf(*faded), 0.3f);

    // Three values can now be told apart: 0.8 would mean the alpha was read again, 0.9 that the
    // authored start was used, and 0.3 that the first build's reading was kept.
    TypeParam::SetAlpha(*faded, 0.8f);
    // No target is given, so both the object and the start alpha come from the earlier build.
    std::shared_ptr<ITween> second = field.CreateTween();
    second->SetStart();
    EXPECT_FLOAT_EQ(TypeParam::AlphaOf(*faded), 0.3f);
    second->SetEnd();
    EXPECT_FLOAT_EQ(TypeParam::AlphaOf(*faded), 1);
}

TYPED_TEST(AlphaTweenFieldTest, FromCurrentAlphaOnATargetWithoutTheComponentMakesNoTween) {
    typename FieldOf<TypeParam>::Type field;
    field.FromCurrentAlpha_ = true;
    // The object has neither a CanvasGroup nor an Image, so there is no alpha to read: the build
    // returns null and logs one error naming the object.
    EXPECT_EQ(field.CreateTweenWithTarget(Platform::GameObject::Create("Bare")), nullptr);
    // The this-> is needed because the base class depends on the type parameter, and an
    // unqualified name would not be looked up there.
    auto errors = this->ConsoleErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr("Cannot fade from the current alpha: Bare has no"));
}

TEST_F(TweenFieldsTest, ARelativePositionMovesFromWhereverTheTransformIsWhenTheTweenIsBuilt) {
    Transform* target = MakeObject({10, 20, 0});
    RelativePositionTweenField field;
    field.Offset = {0, 50, 0};
    field.TweenSettings = TweenSettings::Linear(1);
    // Moved after the field is filled in but before the tween is built, so the start is {5, 5, 0}
    // and not {10, 20, 0}. Half way y is 5 + 25 = 30, and at the end 5 + 50 = 55.
    target->SetLocalPosition({5, 5, 0});
    auto handle = TweenExtensions::RunTyped(field.CreateTweenWithTarget(target->GetGameObject()));
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalPosition(), {5, 30, 0}));
    Tick(2);
    EXPECT_TRUE(VectorNear(target->LocalPosition(), {5, 55, 0}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenFieldsTest, ARelativePositionWithoutATransformLogsAndMakesNoTween) {
    RelativePositionTweenField field;
    // With neither a target nor an earlier build there is no transform to move.
    EXPECT_EQ(field.CreateTween(), nullptr);
    Platform::GameObject* dead = Platform::GameObject::Create("Dead");
    Platform::DestroyImmediate(dead);
    // A destroyed object makes no tween either. The two errors end in different method names,
    // which tells the two ways of building apart.
    EXPECT_EQ(field.CreateTweenWithTarget(dead), nullptr);
    auto errors = ConsoleErrors();
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_THAT(errors[0], StartsWith("[Kivo] Target: null is not a Transform or SceneObject/Component with one."));
    EXPECT_THAT(errors[0], HasSubstr("->CreateTween"));
    EXPECT_THAT(errors[1], HasSubstr("->CreateTweenWithTarget"));
}

TEST_F(TweenFieldsTest, AScaleFieldActsOnAllAxesUnlessAuthoredOtherwise) {
    EXPECT_EQ(Tweens::ScaleTweenField().AxisMask_, Tweens::AxisMask::XYZ);
}

TEST_F(TweenFieldsTest, ARotationFieldBuiltForAnObjectTurnsThatObject) {
    Transform* own = MakeObject({}, "Own");
    Transform* target = MakeObject({}, "Target");
    Tweens::RotationTweenField field;
    // The field's own transform must give way to the object passed to the build call. Both are
    // checked at the end: the target has turned by 90 degrees and this one has not moved.
    field.Transform_ = own;
    field.EndRotation_ = {0, 0, 90};
    field.Duration_ = 1;
    field.CreateTweenWithTarget(target->GetGameObject())->SetEnd();
    EXPECT_TRUE(Testing::SameRotation(target->Rotation(), Platform::Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(Testing::SameRotation(own->Rotation(), Platform::Quaternion::Euler(0, 0, 0)));
}

TEST_F(TweenFieldsTest, ADescriptionFieldBuildsTheReferencedDescriptionWithTheSameOverrides) {
    Transform* target = MakeObject();
    DescriptionTweenField field;
    // The inner field has duration 1 and delay 0, so the 3 and 0.5 read below can come only from
    // overrides passed on through the description.
    field.Description_ = Describe(Scale(1, 0));
    EXPECT_FLOAT_EQ(field.Duration(), 1);
    std::shared_ptr<ITween> tween = field.CreateTweenWithTarget(target->GetGameObject(), 3.0f, 0.5f);
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->Duration(), 3);
    EXPECT_FLOAT_EQ(tween->Delay(), 0.5f);
    tween->SetEnd();
    EXPECT_TRUE(VectorNear(target->LocalScale(), {1, 1, 1}));

    // The scale field inside has no transform of its own and no target is given. This build
    // throws, unlike the relative position field, which logs and returns null.
    EXPECT_THROW(field.CreateTween(), Platform::InvalidOperationException);
}

TEST_F(TweenFieldsTest, DescriptionsThatReferToEachOtherEndWithAnErrorInsteadOfRecursing) {
    auto a = std::make_shared<DescriptionTweenField>();
    auto b = std::make_shared<DescriptionTweenField>();
    // Each description now leads to the other, so following the references without a check would
    // not end.
    a->Description_ = Describe(b);
    b->Description_ = Describe(a);
    EXPECT_EQ(a->CreateTweenWithTarget(MakeObject()->GetGameObject()), nullptr);
    // Asking for the duration walks the same cycle. It gives 0 and logs the second of the two
    // errors expected below.
    EXPECT_FLOAT_EQ(a->Duration(), 0);
    auto errors = ConsoleErrors();
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_THAT(errors[0], HasSubstr("refers back to itself"));
    // Break the cycle of shared ownership the test built.
    a->Description_.reset();
}

TEST_F(TweenFieldsTest, ASequenceLastsAsLongAsItsLongestTweenAndFinishesWhenAllHave) {
    Transform* quick = MakeObject({}, "Quick");
    Transform* slow = MakeObject({}, "Slow");
    auto quickField = Scale(1);
    quickField->Transform_ = quick;
    auto slowField = Scale(2);
    slowField->Transform_ = slow;
    Tweens::SequenceTweenField field;
    field.Tweens_ = {{quickField}, {slowField}};
    // The longest of 1 and 2 counts, not their sum, because the tweens of a sequence play at the
    // same time.
    EXPECT_FLOAT_EQ(field.Duration(), 2);
    std::shared_ptr<ITween> tween = field.CreateTween();
    EXPECT_FLOAT_EQ(tween->Duration(), 2);
    EXPECT_FLOAT_EQ(tween->Delay(), 0);
    bool completed = false;
    TweenExtensions::RunTyped(tween).AddOnComplete([&] { completed = true; });
    Tick(5);  // 1.25 s: the quick one holds its end, the sequence goes on
    EXPECT_TRUE(VectorNear(quick->LocalScale(), {1, 1, 1}));
    // 1.25 s of 2 s is 0.625.
    EXPECT_TRUE(VectorNear(slow->LocalScale(), {0.625f, 0.625f, 0.625f}));
    EXPECT_FALSE(completed);
    // Completion is reported now that the slow tween has ended, not at 1 s when the quick one did.
    Tick(3);  // 2 s
    EXPECT_TRUE(completed);
    EXPECT_TRUE(VectorNear(slow->LocalScale(), {1, 1, 1}));
}

TEST_F(TweenFieldsTest, SetDelayOnASequenceAddsToEachSubTweensOwnDelay) {
    Transform* first = MakeObject({}, "First");
    Transform* second = MakeObject({}, "Second");
    auto firstField = Scale(1, 0);
    firstField->Transform_ = first;
    auto secondField = Scale(1, 0.5f);
    secondField->Transform_ = second;
    Tweens::SequenceTweenField field;
    field.Tweens_ = {{firstField}, {secondField}};
    std::shared_ptr<ITween> tween = field.CreateTween();
    // Adds 0.5 to each: the first then starts at 0 + 0.5 = 0.5 s and the second at 0.5 + 0.5 = 1
    // s, so their order is kept.
    tween->SetDelay(0.5f);
    TweenExtensions::RunTyped(tween);
    Tick(2);  // 0.5 s: the first starts, the second still waits
    EXPECT_TRUE(VectorNear(first->LocalScale(), {0, 0, 0}));
    Tick(2);  // 1 s
    EXPECT_TRUE(VectorNear(first->LocalScale(), {0.5f, 0.5f, 0.5f}));
    // The second has only just begun. Had SetDelay replaced its delay instead of adding to it, it
    // would already be at 0.5.
    EXPECT_TRUE(VectorNear(second->LocalScale(), {0, 0, 0}));
    Tick(2);  // 1.5 s
    EXPECT_TRUE(VectorNear(second->LocalScale(), {0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenFieldsTest, ASequenceWithoutFieldsLogsAndMakesNoTween) {
    Tweens::SequenceTweenField field;
    // An entry without a field counts as none, so the sequence is treated as empty even though the
    // list has one element.
    field.Tweens_.push_back({nullptr});
    EXPECT_EQ(field.CreateTween(), nullptr);
    EXPECT_FLOAT_EQ(field.Duration(), 0);
    // Only the build logs; asking an empty sequence for its duration quietly gives 0.
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("holds no tween field"));
}

TEST_F(TweenFieldsTest, ATweenFromAFieldWhoseObjectIsDestroyedEndsWithTheSchedulersErrorLine) {
    Transform* target = MakeObject();
    auto handle = TweenExtensions::RunTyped(Describe(Scale(1))->CreateTween(target->GetGameObject()));
    Tick();
    // Destroyed a quarter of the way through. The next update throws on the missing object, and
    // the scheduler logs this and ends the tween, so the exception does not reach the test.
    Platform::DestroyImmediate(target->GetGameObject());
    Tick();
    auto errors = ConsoleErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while updating"));
    EXPECT_THAT(errors[0], HasSubstr("MissingReferenceException"));
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
