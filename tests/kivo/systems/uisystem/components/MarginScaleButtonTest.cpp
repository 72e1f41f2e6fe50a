/*
 * Checks a button that shrinks its target when pressed and restores it when released, by comparing
 * the target's scale after a set number of simulated frames. The fixture picks round numbers: a
 * margin of 20 on a side of 100 gives 0.8 of the rest scale, and the animation takes two ticks, so
 * one tick is the halfway point at 0.9. The tests drive the button through Down and Up, through
 * pointer events or through an injected touch. The button must have had its first frame before a
 * press can shrink anything, so helpers and tests tick once before they press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/input/InputInjection.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Types::AnimationCurveWrapper;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::UISystem::Components::MarginScaleButton;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

class MarginScaleButtonTest : public TweenTesting::TweenTest {
protected:
    // A started button on a 100 × 100 rect with a margin of 20 (pressed: 0.8 × the rest scale),
    // animating linearly over two ticks.
    MarginScaleButton* MakeButton(GameObject* object = nullptr) {
        // A caller can pass its own object, as the touch test does with a box on a canvas that
        // already carries a raycaster.
        if (!object) object = GameObject::CreateUI("Button");
        UiTests::RectOf(object)->SetSizeDelta({100, 100});
        auto* button = object->AddComponent<MarginScaleButton>();
        // Size, margin, duration and ease are all in place before the tick that starts the button.
        button->SetMargin(20);
        button->SetDuration(0.5f);
        button->SetEase(Ease::Linear);
        Tick();  // starts it
        return button;
    }

    static Vector3 ScaleOf(const MarginScaleButton* button) { return button->GetTransform()->LocalScale(); }
    // The z value is fixed at 1 because a pressed target ends with z 1, and the targets compared
    // through this helper also rest at 1.
    static Vector3 Uniform(float s) { return {s, s, 1}; }
};

// A pressed side is the rest scale times (1 - margin / side length). For a 100 × 50 rect with
// margin 20 the factors are 0.8 and 0.6, so a rest scale of 2 and 3 becomes 1.6 and 1.8. The
// default margin works out as 10: 1 - 10 / 200 is 0.95. A side of length 0 gets the factor 1 in
// place of a division by zero.
TEST_F(MarginScaleButtonTest, APressShrinksTheTargetByTheMarginOfItsRect) {
    struct Case {
        const char* name;
        Vector2 size;
        float margin;  // < 0: the default
        Vector3 rest;
        Vector3 pressed;
    };
    const std::vector<Case> cases{
        {"200 × 100 with the default margin", {200, 100}, -1, {1, 1, 2}, {0.95f, 0.9f, 1}},
        {"the margin counts in rect units, whatever the rest scale", {100, 50}, 20, {2, 3, 5}, {1.6f, 1.8f, 1}},
        {"a side of no length keeps its scale", {0, 100}, 10, {1, 1, 1}, {1, 0.9f, 1}},
    };
    // The default ease is far from linear: OutCubic at half time is 1 - 0.5³ = 0.875, so the
    // target has already covered most of the way. In the first case x is then 1 - 0.05 × 0.875 =
    // 0.95625.
    const float half = AnimationCurveWrapper(Ease::OutCubic).Evaluate(0.5f);
    for (const Case& c : cases) {
        GameObject* object = GameObject::CreateUI(c.name);
        UiTests::RectOf(object)->SetSizeDelta(c.size);
        object->GetTransform()->SetLocalScale(c.rest);
        auto* button = object->AddComponent<MarginScaleButton>();
        if (c.margin >= 0) button->SetMargin(c.margin);
        RunFrames(1, 0.1);  // starts it

        button->Down();
        RunFrames(1, 0.075);  // half of the default 0.15 s
        EXPECT_TRUE(VectorNear(ScaleOf(button), c.rest + (c.pressed - c.rest) * half, 1e-3f)) << c.name;
        EXPECT_EQ(button->Direction(), MarginScaleButton::Shrinking) << c.name;
        // Brings the time since the press to 0.225 s, past the 0.15 s duration, so the shrink has
        // surely ended.
        RunFrames(2, 0.075);
        EXPECT_TRUE(VectorNear(ScaleOf(button), c.pressed)) << c.name;
        EXPECT_EQ(button->Direction(), MarginScaleButton::Idle) << c.name << ": the shrunk target stays shrunk";
        Platform::DestroyImmediate(object);
    }
}

TEST_F(MarginScaleButtonTest, APressDuringTheReleaseStillRestoresTheTrueRestScale) {
    MarginScaleButton* button = MakeButton();
    button->Down();
    Tick(2);
    button->Up();
    Tick();
    ASSERT_TRUE(VectorNear(ScaleOf(button), Uniform(0.9f)));

    // The release is halfway, so the current scale is 0.9 and not the rest scale. If this press
    // took 0.9 as the new rest, the target would shrink to 0.72 and later be restored to 0.9,
    // getting smaller with every quick tap.
    button->Down();
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.9f))) << "it shrinks from where it is";
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.8f))) << "0.8 of the rest scale, not of 0.9";
    button->Up();
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1)));
}

TEST_F(MarginScaleButtonTest, ARepeatedCallWhileItsAnimationRunsChangesNothing) {
    MarginScaleButton* button = MakeButton();
    button->Up();
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1))) << "a release before any press";
    EXPECT_EQ(button->Direction(), MarginScaleButton::Idle);

    button->Down();
    Tick();
    // The shrink is at 0.9 here with one tick left. A restart would spread the rest of the way
    // over two new ticks and stand at 0.85 after the next one, so 0.8 shows that the call was
    // ignored.
    button->Down();
    Tick();
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.8f))) << "the first shrink ran on, not restarted";
    EXPECT_EQ(button->Direction(), MarginScaleButton::Idle);

    button->Up();
    Tick();
    // The same check for the release: a restarted restore would be at 0.95 after the next tick and
    // not at 1.
    button->Up();
    Tick();
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1))) << "the first restore ran on, not restarted";
}

TEST_F(MarginScaleButtonTest, PointerEventsPressUnlessTheButtonIsManual) {
    auto* events = GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    for (bool manual : {false, true}) {
        MarginScaleButton* button = MakeButton();
        // The manual flag cuts off the pointer events alone. The later call to Down goes past it
        // and shrinks the target in both rounds.
        button->SetIsManual(manual);
        events->Press(button->GetGameObject(), {0, 0});
        Tick(2);
        EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(manual ? 1 : 0.8f))) << "manual " << manual;
        events->Release(button->GetGameObject(), {0, 0});
        Tick(2);
        EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1))) << "manual " << manual;

        button->Down();
        Tick(2);
        EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.8f))) << "an explicit Down always acts; manual " << manual;
        Platform::DestroyImmediate(button->GetGameObject());
    }
}

TEST_F(MarginScaleButtonTest, AfterCancelAnimationTheNextPressTakesTheNewRestScale) {
    MarginScaleButton* button = MakeButton();
    button->Down();
    Tick();
    button->CancelAnimation();
    EXPECT_EQ(button->Direction(), MarginScaleButton::Idle);
    // The extra tick would carry a running shrink on to 0.8, so a scale that is still 0.9 proves
    // that it stopped.
    Tick();
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.9f))) << "cancelled where it was";

    // After a cancel the old rest scale is forgotten, and the next press reads it from the target:
    // 1.5 × 0.8 = 1.2 when pressed, and back to 1.5. A press during a running release, by
    // contrast, keeps the earlier rest scale.
    button->GetTransform()->SetLocalScale(Uniform(1.5f));  // the owner rescales it
    button->Down();
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1.2f)));
    button->Up();
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1.5f)));
}

TEST_F(MarginScaleButtonTest, TheAdditionalElementFollowsAndBothStopWhenTheButtonIsDestroyed) {
    GameObject* targetObject = GameObject::CreateUI("Target");
    GameObject* additional = GameObject::Create("Additional");
    // Starts at 2 so that copying can be told from scaling: the element takes the target's value
    // of 0.8, where its own scale times the factor would give 1.6.
    additional->GetTransform()->SetLocalScale({2, 2, 2});
    MarginScaleButton* button = MakeButton();
    button->SetTargetTransform(UiTests::RectOf(targetObject));
    button->SetAdditionalTransform(additional->GetTransform());

    button->Down();
    Tick(2);
    EXPECT_TRUE(VectorNear(targetObject->GetTransform()->LocalScale(), Uniform(0.8f)));
    EXPECT_TRUE(VectorNear(additional->GetTransform()->LocalScale(), Uniform(0.8f))) << "the target's values";
    button->Up();
    Tick();
    // Destroys the component and leaves both elements alive, in the middle of the restore. Two
    // more ticks would take them to 1 if the animation outlived its button, so both must stay at
    // 0.9.
    Platform::DestroyImmediate(button);
    Tick(2);
    EXPECT_TRUE(VectorNear(targetObject->GetTransform()->LocalScale(), Uniform(0.9f)));
    EXPECT_TRUE(VectorNear(additional->GetTransform()->LocalScale(), Uniform(0.9f)));
}

TEST_F(MarginScaleButtonTest, ATouchOnARectRaycasterPressesAndReleasesTheButton) {
    GameObject* canvas = UiTests::ObjectOf(UiTests::MakeCanvas("Canvas", nullptr, false));
    GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    GameObject* object = UiTests::MakeBox("Button", canvas, {100, 100, 100, 100});
    // The raycaster lets the finger find the object. The touch at {150, 150} is the middle of the
    // box, and the event system turns it into the press and release of the button.
    object->AddComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
    MarginScaleButton* button = MakeButton(object);

    Platform::InputInjection::PressFinger(0, {150, 150});
    // One tick more than the animation needs, which leaves room for the frame in which the touch
    // is picked up.
    Tick(3);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(0.8f)));
    Platform::InputInjection::ReleaseFinger(0);
    Tick(3);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1)));
}

TEST_F(MarginScaleButtonTest, APressBeforeTheButtonStartsLeavesTheTargetItsSize) {
    // Built by hand because MakeButton ticks before it returns, and this press has to come before
    // the first frame.
    GameObject* object = GameObject::CreateUI("Button");
    auto* button = object->AddComponent<MarginScaleButton>();
    button->Down();  // before its first frame: no pressed factors yet
    Tick(2);
    EXPECT_TRUE(VectorNear(ScaleOf(button), Uniform(1)));
}

TEST_F(MarginScaleButtonTest, APressWithoutATargetThrowsAndChangesNothing) {
    MarginScaleButton* button = MakeButton();
    GameObject* other = GameObject::CreateUI("Other");
    button->SetTargetTransform(UiTests::RectOf(other));
    Platform::DestroyImmediate(other);
    // The button itself is alive and only its target is gone. The exception must leave the
    // direction at Idle, or the button would look busy with an animation that never started.
    EXPECT_THROW(button->Down(), Platform::MissingReferenceException);
    EXPECT_EQ(button->Direction(), MarginScaleButton::Idle);
}

}  // namespace
