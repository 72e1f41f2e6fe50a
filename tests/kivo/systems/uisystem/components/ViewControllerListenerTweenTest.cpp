/*
 * Checks that an element plays a scale tween when the screen it listens to is shown or hidden.
 * Build makes a screen with one listening element; SetVisible changes the screen, the listener
 * starts or cancels a tween, and Tick moves time on by quarter seconds so that the element's scale
 * can be compared with a computed value. The element begins at 0.8, where neither tween starts or
 * ends, so an untouched element can be told from one that a tween has set. The later tests destroy
 * or replace one side of the link and look at what the other still does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/components/ViewControllerListenerTween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Types::Optional::OptionalValue;
using Kivo::Systems::TweenSystem::Helpers::TweenDescription;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenField;
using Kivo::Systems::UISystem::ViewController;
using Kivo::Systems::UISystem::Components::ViewControllerListenerTween;
using Platform::GameObject;
using Platform::Vector3;
using Testing::VectorNear;

class ListenedViewController : public ViewController<> {
public:
    void Initialize() override {}

    // Calls the show and hide steps directly, so these tests change visibility without going
    // through an admin.
    void SetVisible(bool visible) {
        if (visible)
            Internal_Show(false, false);
        else
            Internal_Hide(false);
    }
};

// A linear scale from `from` to `to` over 1 s, no delay.
std::shared_ptr<const TweenDescription> ScaleDescription(float from, float to) {
    auto field = std::make_shared<ScaleTweenField>();
    field->StartScale_ = {from, from, from};
    field->EndScale_ = {to, to, to};
    field->Duration_ = 1;
    return std::make_shared<TweenDescription>(field);
}

Vector3 Uniform(float s) { return {s, s, s}; }

class ViewControllerListenerTweenTest : public TweenTesting::TweenTest {
protected:
    // A screen, hidden or shown, with a listening element at the scale 0.8 below it.
    void Build(bool visible) {
        GameObject* root = GameObject::CreateUI("Screen");
        root->AddComponent<Platform::UI::Canvas>();
        screen = root->AddComponent<ListenedViewController>();
        screen->Internal_Initialize(visible);
        element = GameObject::CreateUI("Element");
        // The element goes below the screen before the listener is added and validated, because
        // the listener's parent is the nearest view controller above it.
        element->GetTransform()->SetParent(root->GetTransform());
        element->GetTransform()->SetLocalScale(Uniform(0.8f));
        listener = element->AddComponent<ViewControllerListenerTween>();
        listener->SetShowTweenDescription(ScaleDescription(0.5f, 1));
        listener->SetHideTweenDescription(ScaleDescription(1, 0));
        listener->OnValidate();
    }

    Vector3 Scale() const { return element->GetTransform()->LocalScale(); }

    // These point at what the last Build made, and a further Build replaces them. The fixture does
    // not own them: once an object is destroyed, its pointer must not be used until the next
    // Build.
    ListenedViewController* screen = nullptr;
    GameObject* element = nullptr;
    ViewControllerListenerTween* listener = nullptr;
};

TEST_F(ViewControllerListenerTweenTest, ShowAndHideTweensPlayWithTheirOverrides) {
    struct Case {
        const char* name;
        bool show;
        OptionalValue<float> delay;
        OptionalValue<float> duration;
        float atOnce, afterOneTick, afterThreeTicks;  // ticks of 0.25 s
    };
    // The show tween covers 0.5 in 1 s, so a tick adds 0.125. With a delay of 0.5 s, three ticks
    // leave 0.25 s of play: 0.5 + 0.125 = 0.625 for the show, 1 - 0.25 = 0.75 for the hide. Over 2
    // s a tick adds 0.0625, which makes 0.6875 after three. An empty override leaves the
    // description's value in force.
    const std::vector<Case> cases{
        {"the description's own timing", true, {}, {}, 0.5f, 0.625f, 0.875f},
        {"a delayed show shows its first frame at once", true, 0.5f, {}, 0.5f, 0.5f, 0.625f},
        {"a delayed hide keeps the element as it is until it starts", false, 0.5f, {}, 0.8f, 0.8f, 0.75f},
        {"a longer duration", true, {}, 2.0f, 0.5f, 0.5625f, 0.6875f},
    };
    for (const Case& c : cases) {
        // The screen starts in the opposite state, so that SetVisible is a real change. The
        // overrides are set before that call because it starts the tween.
        Build(!c.show);
        listener->SetDelay(c.delay);
        listener->SetDuration(c.duration);
        screen->SetVisible(c.show);
        EXPECT_TRUE(VectorNear(Scale(), Uniform(c.atOnce))) << c.name;
        Tick();
        EXPECT_TRUE(VectorNear(Scale(), Uniform(c.afterOneTick))) << c.name;
        Tick(2);
        EXPECT_TRUE(VectorNear(Scale(), Uniform(c.afterThreeTicks))) << c.name;
        Platform::DestroyImmediate(screen->GetGameObject());
    }
}

TEST_F(ViewControllerListenerTweenTest, EveryChangeCancelsThePreviousTweenAndAMissingOneLeavesTheElement) {
    struct Case {
        const char* name;
        std::shared_ptr<const TweenDescription> hide;
    };
    // Null and a description without a tween field must act alike: the running tween is cancelled
    // and nothing takes its place.
    const std::vector<Case> cases{
        {"no hide description", nullptr},
        {"a hide description that makes no tween", std::make_shared<TweenDescription>()},
    };
    for (const Case& c : cases) {
        Build(false);
        listener->SetHideTweenDescription(c.hide);
        screen->SetVisible(true);
        Tick();
        ASSERT_TRUE(VectorNear(Scale(), Uniform(0.625f))) << c.name;
        screen->SetVisible(false);
        EXPECT_TRUE(listener->TweenHandle().IsDefault()) << c.name;
        // Two more ticks would have taken a show tween that was still running to 0.875.
        Tick(2);
        EXPECT_TRUE(VectorNear(Scale(), Uniform(0.625f))) << c.name << ": the show tween stopped";
        Platform::DestroyImmediate(screen->GetGameObject());
    }
}

TEST_F(ViewControllerListenerTweenTest, ADestroyedListenerStopsItsTweenAndListensNoMore) {
    Build(false);
    screen->SetVisible(true);
    Tick();
    // Only the component is destroyed; the element stays, so its scale can still be read.
    Platform::DestroyImmediate(listener);
    EXPECT_FALSE(screen->VisibilityChanged.HasSubscribers());
    Tick(2);
    EXPECT_TRUE(VectorNear(Scale(), Uniform(0.625f)));
    // A hide tween would have set the scale to 0.5 after these two ticks.
    screen->SetVisible(false);
    Tick(2);
    EXPECT_TRUE(VectorNear(Scale(), Uniform(0.625f)));
}

TEST_F(ViewControllerListenerTweenTest, AListenerOutlivingItsScreenIsDestroyedSoundly) {
    Build(false);
    // Detached first, the element survives its screen, and its listener is left with a parent that
    // is gone. There is no expectation here: the test passes by getting through the last call.
    element->GetTransform()->SetParent(nullptr);
    Platform::DestroyImmediate(screen->GetGameObject());
    // Leaving the event of the destroyed screen would touch freed memory (the sanitizer's report).
    Platform::DestroyImmediate(element);
}

TEST_F(ViewControllerListenerTweenTest, ANewParentTakesOverFromTheOldOne) {
    Build(false);
    EXPECT_EQ(listener->ParentViewController(), screen) << "the nearest view controller above";
    ListenedViewController* first = screen;
    GameObject* other = GameObject::CreateUI("Other");
    other->AddComponent<Platform::UI::Canvas>();
    auto* second = other->AddComponent<ListenedViewController>();
    second->Internal_Initialize(false);
    // In the hierarchy the element still sits below the first screen, so from here on the parent
    // set by hand decides and not the element's place.
    listener->SetParentViewController(second);

    first->SetVisible(true);
    Tick();
    EXPECT_TRUE(VectorNear(Scale(), Uniform(0.8f))) << "the old parent plays nothing";
    second->SetVisible(true);
    Tick();
    EXPECT_TRUE(VectorNear(Scale(), Uniform(0.625f)));
}

}  // namespace
