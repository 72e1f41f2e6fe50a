/*
 * Drives a button through an event system and through direct presses, and checks when a click
 * reaches the listeners, the profiler marker and the saved log. The fixture builds both objects
 * anew for each test and adds a first listener that counts clicks, so listeners added by a test
 * run after it. The button is a subclass that records each state with the frame it was shown in.
 * The tests step frames themselves, which lets them compare exact frame numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/loop/Time.h"
#include "platform/profiling/Profiler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/ColorAssertions.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleButton;
using Platform::GameObject;
using Platform::UI::EventSystem;
using Platform::UI::Image;
using Button = Platform::UI::PointerEventData::InputButton;
using State = Platform::UI::Selectable::SelectionState;

struct Transition {
    State state;
    int frame;
    // Lets a test compare a whole recorded sequence at once, so an extra, missing or misplaced
    // transition fails it as well as a wrong one.
    bool operator==(const Transition&) const = default;
};

// googletest finds this by argument-dependent lookup and uses it when a comparison fails; it has
// to stay in the namespace of Transition to be found.
void PrintTo(const Transition& t, std::ostream* out) {
    *out << "{state " << static_cast<int>(t.state) << ", frame " << t.frame << "}";
}

// Notes every state it shows and when.
class RecordingButton : public SimpleButton {
public:
    std::vector<Transition> transitions;

protected:
    // The entry is added before the base class acts, so the record keeps the order of the calls
    // even if the base call leads to another transition.
    void DoStateTransition(State state, bool instant) override {
        transitions.push_back({state, Platform::Time::FrameCount()});
        SimpleButton::DoStateTransition(state, instant);
    }
};

// Tests compare this marker's count with one taken earlier in the same test, so they don't depend
// on it starting at zero.
constexpr const char* Marker = "SimpleButton.onClick";

class SimpleButtonTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // Named after the test: the log router lives for the process, so lines of other tests of the
        // same run may be in the saved file.
        GameObject* object = GameObject::Create(::testing::UnitTest::GetInstance()->current_test_info()->name());
        image = object->AddComponent<Image>();
        button = object->AddComponent<RecordingButton>();
        // Added before any listener of a test, so it counts a click even when a later listener
        // throws.
        button->Clicked.Add([this] { ++clicks; });
        // Drops whatever was recorded while the button was being set up; a test then sees the
        // transitions it caused itself.
        button->transitions.clear();
    }

    std::string ClickLine() const { return "[Kivo] Button Click: " + button->GetGameObject()->Name(); }
    // This button's click lines in the saved log.
    int ClickLines() {
        int lines = 0;
        // Each comparison adds 0 or 1. The whole message has to match, so a line for an object
        // with another name is not counted.
        for (const Testing::LogEntry& entry : SavedEntries()) lines += entry.message == ClickLine();
        return lines;
    }

    EventSystem* events = nullptr;
    Image* image = nullptr;
    RecordingButton* button = nullptr;
    int clicks = 0;
};

TEST_F(SimpleButtonTest, APrimaryClickRaisesClickedAddsTheMarkerAndLogsTheObject) {
    const long markers = Platform::Profiler::MarkerCount(Marker);
    events->Click(button->GetGameObject(), {4, 4});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Platform::Profiler::MarkerCount(Marker), markers + 1);
    EXPECT_EQ(ClickLines(), 1);
    // ClickLine() is built from the object's name, which the fixture takes from the running test.
    // The literal pins the format and that name together, so renaming the test means changing this
    // text too.
    EXPECT_EQ(ClickLine(), "[Kivo] Button Click: APrimaryClickRaisesClickedAddsTheMarkerAndLogsTheObject");
}

struct IgnoredCase {
    std::string name;
    std::function<void(SimpleButtonTest&, EventSystem*, SimpleButton*)> act;
};

// All rows share one button and one click counter. Each row has to leave the button usable, or the
// next row would pass for the wrong reason.
TEST_F(SimpleButtonTest, IgnoredClicksRaiseNothingAndWriteNoLine) {
    const IgnoredCase cases[] = {
        {"secondary button",
         [](auto&, EventSystem* e, SimpleButton* b) { e->Click(b->GetGameObject(), {}, Button::Right); }},
        {"middle button",
         [](auto&, EventSystem* e, SimpleButton* b) { e->Click(b->GetGameObject(), {}, Button::Middle); }},
        {"not interactable",
         [](auto&, EventSystem*, SimpleButton* b) {
             b->SetInteractable(false);
             // Press is called on the button itself, so the refusal has to come from the button
             // and not from how the event system delivers a click.
             b->Press();
             // Undone so that the next row is refused for its own reason alone.
             b->SetInteractable(true);
         }},
        {"disabled",
         [](auto&, EventSystem*, SimpleButton* b) {
             b->SetEnabled(false);
             b->Press();
             b->SetEnabled(true);
         }},
        {"inactive object",
         [](auto&, EventSystem*, SimpleButton* b) {
             b->GetGameObject()->SetActive(false);
             b->Press();
             b->GetGameObject()->SetActive(true);
         }},
    };
    const long markers = Platform::Profiler::MarkerCount(Marker);
    for (const IgnoredCase& c : cases) {
        c.act(*this, events, button);
        EXPECT_EQ(clicks, 0) << c.name;
    }
    // Checked once after the loop: a marker or a log line from any row would show up in these
    // totals.
    EXPECT_EQ(Platform::Profiler::MarkerCount(Marker), markers);
    EXPECT_EQ(ClickLines(), 0);
}

TEST_F(SimpleButtonTest, SubmitShowsThePressedStateForTheFadeDurationInUnscaledTimeAlsoWhilePaused) {
    // Scale 0 is the paused game. A wait measured in scaled time would never end there, and the
    // return to Normal would be missing.
    for (double timeScale : {1.0, 0.0}) {
        Platform::UI::ColorBlock colors = button->Colors();
        // Black makes the pressed tint easy to tell from the normal one, which gives the colour
        // check at the end its meaning.
        colors.pressedColor = {0, 0, 0, 1};
        button->SetColors(colors);
        RunFrames(10);
        SetTimeScale(timeScale);
        // Cleared after the colour change and the ten frames, so that the list begins with what
        // the submit causes.
        button->transitions.clear();
        const int start = Platform::Time::FrameCount();
        events->Submit(button->GetGameObject());
        // Checked before any frame runs: the click is raised inside Submit and does not wait for
        // the pressed state to end.
        EXPECT_EQ(clicks, 1) << "time scale " << timeScale;
        RunFrames(4, 0.03);  // 0.03, 0.06, 0.09 s pressed; the wait is over at 0.12 s
        EXPECT_EQ(button->transitions, (std::vector<Transition>{{State::Pressed, start}, {State::Normal, start + 4}}))
            << "time scale " << timeScale;
        // Ten more frames of 0.03 s give the tint 0.3 s to fade back before it is compared.
        RunFrames(10, 0.03);
        EXPECT_TRUE(Testing::ColorNear(image->TintColor(), colors.normalColor)) << "time scale " << timeScale;
        // Both the counter and the time scale outlive the round; the second round expects exactly
        // one click again.
        clicks = 0;
        SetTimeScale(1);
    }
}

TEST_F(SimpleButtonTest, AfterASubmitTheStateTheSelectableReportsThenIsShown) {
    // Selecting the button first makes Selected the state to return to, where the test above
    // returns to Normal. The transition this causes is cleared before the submit.
    events->SetSelectedGameObject(button->GetGameObject());
    button->transitions.clear();
    events->Submit(button->GetGameObject());
    RunFrames(10);
    // Asserted, not just expected, because the next line reads the second element.
    ASSERT_EQ(button->transitions.size(), 2u);
    EXPECT_EQ(button->transitions[1].state, State::Selected);
}

struct DisablingCase {
    std::string name;
    std::function<void(SimpleButton*)> disable;
};

TEST_F(SimpleButtonTest, AListenerThatDisablesTheButtonOnSubmitGetsTheClickAndNoPressedStateIsShown) {
    const DisablingCase cases[] = {
        {"not interactable", [](SimpleButton* b) { b->SetInteractable(false); }},
        {"component disabled", [](SimpleButton* b) { b->SetEnabled(false); }},
        {"object deactivated", [](SimpleButton* b) { b->GetGameObject()->SetActive(false); }},
    };
    for (const DisablingCase& c : cases) {
        // Each row gets its own button, since the listener leaves it disabled.
        RecordingButton* target = GameObject::Create(c.name)->AddComponent<RecordingButton>();
        int raised = 0;
        // The listener refers to locals of this round, so the button must not be clicked after the
        // round ends.
        target->Clicked.Add([&raised, target, &c] {
            ++raised;
            c.disable(target);
        });
        target->transitions.clear();
        events->Submit(target->GetGameObject());
        // Runs well past the moment of the submit, so a pressed state shown late would be recorded
        // too.
        RunFrames(20);
        EXPECT_EQ(raised, 1) << c.name;
        for (const Transition& t : target->transitions) EXPECT_NE(t.state, State::Pressed) << c.name;
    }
}

TEST_F(SimpleButtonTest, AFailingListenerEndsTheClickThereAndTheEventSystemLogsIt) {
    Testing::ConsoleCapture console;
    int after = 0;
    // Stands between the fixture's counter and the `after` listener: clicks reaches 1, the
    // exception leaves the raise, and after stays 0. The exception does not reach the test, but
    // appears as one console entry of type Exception.
    button->Clicked.Add([] { throw std::runtime_error("listener failed"); });
    button->Clicked.Add([&after] { ++after; });
    events->Click(button->GetGameObject(), {});
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 0);
    auto lines = console.Matching("listener failed");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Exception);
}

TEST_F(SimpleButtonTest, AListenerThatLoadsAnotherSceneEndsTheClickOrSubmitSoundly) {
    // The button and the event system are freed inside the listener; the gesture goes on around them.
    for (bool submit : {false, true}) {
        // Made inside the loop because the scene load of the first round frees the objects it
        // used.
        RecordingButton* target = GameObject::Create("Start")->AddComponent<RecordingButton>();
        EventSystem* system = GameObject::Create("Events")->AddComponent<EventSystem>();
        int raised = 0;
        target->Clicked.Add([&raised] {
            ++raised;
            Platform::SceneManager::Current().LoadScene("Level");
        });
        if (submit) system->Submit(target->GetGameObject());
        else system->Click(target->GetGameObject(), {});
        RunFrames(10);
        // Only the local counter is read here; target and system point to freed objects by now.
        EXPECT_EQ(raised, 1) << (submit ? "submit" : "click");
    }
}

TEST_F(SimpleButtonTest, DestroyingOrDisposingDropsEveryListener) {
    button->Clicked.Add([] {});
    // One listener from the fixture and one from this test.
    EXPECT_EQ(button->Clicked.Count(), 2u);
    button->Dispose();
    EXPECT_EQ(button->Clicked.Count(), 0u);
    // The emptied event still takes a listener. Without this one the count would be zero before
    // the destruction, and the last check would prove nothing.
    button->Clicked.Add([] {});
    Platform::DestroyImmediate(button->GetGameObject());
    EXPECT_EQ(button->Clicked.Count(), 0u);
}

}  // namespace
