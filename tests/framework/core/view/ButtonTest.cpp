// The view button: its listener lists, primary clicks only, the interactable checker, the state
// change event and the submit flash in unscaled time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/view/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace FrameworkTests::ViewButton {

using State = Velmo::Tamber::View::Button::State;
using Platform::UI::PointerEventData;

// Holds a button with an image and a half-second fade. The tests call its handlers directly, and
// the listeners write names and states into two separate lists, each in the order heard.
class ButtonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Platform::GameObject* object = Platform::GameObject::CreateUI("Button");
        object->AddComponent<Platform::UI::Image>();
        button = object->AddComponent<Velmo::Tamber::View::Button>();
        Platform::UI::ColorBlock colors = button->Colors();
        colors.fadeDuration = 0.5f;
        button->SetColors(colors);
        // The first frame runs before the listeners are attached, so changes made while the button
        // starts are not recorded.
        RunFrames(1);
        Count(button->ButtonClickEvent, "click");
        Count(button->PointerDownEvent, "down");
        Count(button->PointerUpEvent, "up");
        Count(button->PointerEnterEvent, "enter");
        Count(button->PointerExitEvent, "exit");
        Count(button->SelectEvent, "select");
        Count(button->DeselectEvent, "deselect");
        button->ButtonStateChangedEvent.Add(
            Platform::Listener<State>("state", [this](State state) { states.push_back(state); }));
    }
    // Records the name instead of a number, so one shared list shows the order across all the
    // events.
    void Count(Platform::ListenerList<>& list, std::string name) {
        list.Add(Platform::Listener<>(name, [this, name] { heard.push_back(name); }));
    }
    // Left is the primary button and the default; any other one must not produce a click.
    void Click(PointerEventData::InputButton which = PointerEventData::InputButton::Left) {
        PointerEventData data;
        data.button = which;
        button->OnPointerClick(data);
    }
    void Submit() {
        Platform::UI::BaseEventData data;
        button->OnSubmit(data);
    }

    Velmo::Tamber::View::Button* button = nullptr;
    std::vector<std::string> heard;
    std::vector<State> states;
};

TEST_F(ButtonTest, EachEventRunsItsOwnListAfterTheControlsHandling) {
    PointerEventData data;
    button->OnPointerEnter(data);
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerExit(data);
    Platform::UI::BaseEventData base;
    button->OnSelect(base);
    button->OnDeselect(base);
    Click();
    // This click leaves no trace: "click" appears once in the expected list, from the left click
    // before it.
    Click(PointerEventData::InputButton::Right);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "up", "exit", "select", "deselect", "click"}));
    // Releasing goes back to Highlighted, not Normal, because the pointer is still over the
    // button; only the exit gives Normal. The two clicks at the end add no state.
    EXPECT_EQ(states, (std::vector<State>{State::Highlighted, State::Pressed, State::Highlighted, State::Normal,
                                          State::Selected, State::Normal}))
        << "one call per real change";
    EXPECT_EQ(button->CurrentState(), State::Normal);

    button->ResetAllListeners();
    heard.clear();
    Click();
    button->OnPointerDown(data);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ButtonTest, TheCheckerAndTheFlagDecideInteractability) {
    bool allowed = false;
    int asked = 0;
    // The checker refers to locals of this test, so it must be taken off again before they go out
    // of scope; passing nullptr at the end does that.
    button->SetInteractableChecker([&] {
        ++asked;
        return allowed;
    });
    EXPECT_FALSE(button->interactable());
    // With the checker refusing, neither a click nor a submit may reach the listeners or change
    // the state.
    Click();
    Submit();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(states.empty()) << "no pressed flash";
    allowed = true;
    EXPECT_TRUE(button->interactable());
    button->SetInteractable(false);
    // The earlier queries have already raised the count, so it starts again from zero for the
    // single query below.
    asked = 0;
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(asked, 0) << "the checker is asked only when the control itself is interactable";
    button->ResetAllListeners();
    button->SetInteractable(true);
    EXPECT_TRUE(button->interactable()) << "the checker stays after a reset of the listeners";
    button->SetInteractableChecker(nullptr);
    EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonTest, SubmitClicksThenFlashesPressedForTheFadeInUnscaledTime) {
    // With game time stopped, a flash measured in scaled time would never end.
    SetTimeScale(0);
    Submit();
    EXPECT_EQ(heard, (std::vector<std::string>{"click"}));
    EXPECT_EQ(states, (std::vector<State>{State::Pressed}));
    // Two frames make 0.4 s, still short of the 0.5 s fade; the third makes 0.6 s and ends the
    // flash.
    RunFrames(2, 0.2);
    EXPECT_EQ(button->CurrentState(), State::Pressed);
    RunFrames(1, 0.2);
    EXPECT_EQ(states, (std::vector<State>{State::Pressed, State::Normal})) << "back after 0.5 s with the game stopped";

    Platform::UI::ColorBlock colors = button->Colors();
    // No frame runs after the next submit, so both state changes have to happen inside that call.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    states.clear();
    Submit();
    EXPECT_EQ(states, (std::vector<State>{State::Pressed, State::Normal})) << "without a fade it goes back at once";
}

}  // namespace FrameworkTests::ViewButton
