/*
 * Drives a selectable control through pointer, selection and interactable changes, and checks both
 * the state it reports and the tint its image ends up with. The fixture puts an image and a probe
 * control on one object and a second control on another, and sends input through the event system
 * that UiTest creates. State is read right after an action, while a tint is read after enough
 * frames for its fade, except where the test is about the change being immediate. The colour
 * helpers give each state its own tint, so a wrong state also shows as a wrong colour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace UiTests {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::UI::ColorBlock;
using Platform::UI::Graphic;
using Platform::UI::Image;
using Platform::UI::PointerEventData;
using Platform::UI::Selectable;
using State = Selectable::SelectionState;

// The using declaration makes currentSelectionState callable from the tests without changing how
// the control behaves.
class ProbeSelectable : public Selectable {
public:
    using Selectable::currentSelectionState;
};

// One distinct tint per state, so the tint tells the state.
ColorBlock Distinct() {
    // Grey falls by 0.2 from one state to the next, and the disabled colour also halves alpha. The
    // fade duration and the multiplier keep the defaults of ColorBlock, so tests that depend on
    // them set them themselves.
    ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.8f, 0.8f, 0.8f, 1};
    colors.pressedColor = {0.6f, 0.6f, 0.6f, 1};
    colors.selectedColor = {0.4f, 0.4f, 0.4f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    return colors;
}

Color Tint(const ColorBlock& colors, State state) {
    switch (state) {
        case State::Normal: return colors.normalColor;
        case State::Highlighted: return colors.highlightedColor;
        case State::Pressed: return colors.pressedColor;
        case State::Selected: return colors.selectedColor;
        case State::Disabled: return colors.disabledColor;
    }
    // Reached only by a value outside the listed states. A new state needs a case above, or its
    // expected tint becomes a default Color.
    return {};
}

class SelectableTest : public UiTest {
public:  // the steps below reach in
    void SetUp() override {
        // The base goes first because it creates the event system that the tests send their input
        // through.
        UiTest::SetUp();
        GameObject* object = GameObject::Create("Control");
        // The image is added before the control, so it is already on the object when the control
        // arrives to take it as its target graphic.
        image = object->AddComponent<Image>();
        control = object->AddComponent<ProbeSelectable>();
        control->SetColors(Distinct());
        // Has no image of its own; it serves as another object that can take the selection away.
        other = GameObject::Create("Other")->AddComponent<ProbeSelectable>();
    }
    GameObject* Target() { return control->GetGameObject(); }

    Image* image = nullptr;
    ProbeSelectable* control = nullptr;
    ProbeSelectable* other = nullptr;
};

TEST_F(SelectableTest, TakesTheGraphicOnItsObjectAsTarget) { EXPECT_EQ(control->TargetGraphic(), image); }

// The action gets the fixture as an argument, so the lambdas need no capture. The expected state
// is used twice, once directly and once through Tint.
struct StepCase {
    std::string name;
    std::function<void(SelectableTest&)> act;
    State expected;
};

TEST_F(SelectableTest, TheStateFollowsThePointerAndTheSelectionAndTheTintShowsIt) {
    // Steps in order, each from the state the one before left.
    const StepCase steps[] = {
        {"pointer over it", [](SelectableTest& t) { t.events->Move(t.Target(), {1, 1}); }, State::Highlighted},
        {"pressed", [](SelectableTest& t) { t.events->Press(t.Target(), {1, 1}); }, State::Pressed},
        {"released: the press selected it", [](SelectableTest& t) { t.events->Release(t.Target(), {1, 1}); },
         State::Selected},
        {"another object selected",
         [](SelectableTest& t) { t.events->SetSelectedGameObject(t.other->GetGameObject()); }, State::Normal},
        {"pressed with the secondary button", [](SelectableTest& t) {
             // The pointer comes back over the control, but only the primary button presses it, so
             // it shows Highlighted. It is not selected either: releasing elsewhere in the next
             // step leaves it Normal.
             t.events->Press(t.Target(), {1, 1}, PointerEventData::InputButton::Right);
         },
         State::Highlighted},
        {"released elsewhere", [](SelectableTest& t) { t.events->Release(nullptr, {1, 1}); }, State::Normal},
        {"not interactable", [](SelectableTest& t) { t.control->SetInteractable(false); }, State::Disabled},
        {"pointer over it while not interactable", [](SelectableTest& t) { t.events->Move(t.Target(), {1, 1}); },
         State::Disabled},
        {"interactable again, pointer still over it", [](SelectableTest& t) { t.control->SetInteractable(true); },
         State::Highlighted},
    };
    // All steps share one control, so adding, removing or moving a step changes the starting state
    // of those after it. The first failure named is the one to look at, as later ones may only
    // follow from it.
    for (const StepCase& step : steps) {
        step.act(*this);
        // No frame has run since the action, so the state itself has to change at once; only the
        // tint may lag.
        EXPECT_EQ(control->currentSelectionState(), step.expected) << step.name;
        // Ten frames have to outlast the default fade, otherwise the tint would still lie between
        // two states.
        RunFrames(10);
        EXPECT_TRUE(ColorNear(image->TintColor(), Tint(Distinct(), step.expected))) << step.name;
    }
}

TEST_F(SelectableTest, AStateChangeFadesForTheFadeDurationInUnscaledTime) {
    // With scaled time standing still, the fade can only advance on unscaled time.
    SetTimeScale(0);
    ColorBlock colors = Distinct();
    colors.highlightedColor = {0, 0, 0, 1};
    colors.fadeDuration = 0.2f;
    control->SetColors(colors);
    // Starts the fade from the normal white, grey 1, towards the black set for Highlighted, grey
    // 0.
    events->Move(Target(), {1, 1});
    std::vector<float> grey;
    for (int i = 0; i < 4; ++i) {
        RunFrames(1, 0.05);
        grey.push_back(image->TintColor().r);
    }
    // Each frame covers 0.05 of 0.2 seconds, a quarter of the way from 1 to 0: 0.75, 0.5, 0.25 and
    // then 0 in the fourth frame.
    EXPECT_NEAR(grey[0], 0.75f, 1e-4);
    EXPECT_NEAR(grey[1], 0.5f, 1e-4);
    EXPECT_NEAR(grey[2], 0.25f, 1e-4);
    EXPECT_NEAR(grey[3], 0.0f, 1e-4);
}

TEST_F(SelectableTest, TheMultiplierScalesEveryChannel) {
    ColorBlock colors = Distinct();
    // The normal colour is 1 in all four channels, so half of it is 0.5 everywhere, alpha
    // included.
    colors.colorMultiplier = 0.5f;
    control->SetColors(colors);
    RunFrames(10);
    EXPECT_TRUE(ColorNear(image->TintColor(), Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(SelectableTest, TurningInteractableOffClearsItsSelection) {
    events->SetSelectedGameObject(Target());
    control->SetInteractable(false);
    // The event system has to let go of the object as well; no frame runs in between, so this
    // happens within SetInteractable.
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(control->currentSelectionState(), State::Disabled);
}

TEST_F(SelectableTest, DisablingForgetsThePointerAndShowsWhiteAtOnceAndEnablingShowsTheStateAtOnce) {
    // Leaves the control both pressed and selected, so the state after enabling tells which of the
    // two was kept.
    events->Press(Target(), {1, 1});
    RunFrames(10);
    control->SetEnabled(false);
    // No frame runs between the call and the check, so a fade back to white would fail here.
    EXPECT_TRUE(ColorNear(image->TintColor(), Graphic::White));
    control->SetEnabled(true);
    // Selected and not Pressed: the held pointer was dropped on disabling, while the selection
    // lives in the event system and remained.
    EXPECT_EQ(control->currentSelectionState(), State::Selected) << "still the selected object";
    EXPECT_TRUE(ColorNear(image->TintColor(), Distinct().selectedColor));
}

}  // namespace
}  // namespace UiTests
