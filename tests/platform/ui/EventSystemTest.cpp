/*
 * Drives the event system through whole gestures and compares the handler calls, in order, with a
 * literal list. The target of each gesture call is passed in by the test, so the objects need no
 * graphics and no canvas. Probes share the fixture's log, which interleaves the entries of
 * different objects in the order they were called. Later tests use handlers that interfere with
 * the system while it is calling them, by selecting another object, throwing or loading a scene,
 * and check the state that is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventProbe.h"
#include "UiTestSupport.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace UiTests {
namespace {

using Platform::GameObject;
using Button = PointerEventData::InputButton;
using Strings = std::vector<std::string>;

class EventSystemTest : public UiTest {
protected:
    // Without a parent the object stays at the root of the scene, so its events have nowhere
    // further up to go.
    EventProbe* Probe(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        return object->AddComponent<EventProbe>(&log);
    }
    // The object has no handler of its own, so an event aimed at it has to be taken by an object
    // above it.
    GameObject* Plain(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    }

    Strings log;
};

TEST_F(EventSystemTest, TheCurrentSystemIsTheFirstEnabledOne) {
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), second);
    // The first system is still disabled here, so destroying the second leaves no enabled one to
    // be current.
    Platform::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, AClickEntersGoesDownUpClicksAndLeaves) {
    GameObject* button = Probe("B")->GetGameObject();
    events->Click(button, {5, 5});
    EXPECT_EQ(log, (Strings{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

TEST_F(EventSystemTest, ThePressGoesUpTheHierarchyAndTheClickToTheObjectThatTookIt) {
    EventProbe* panel = Probe("Panel");
    GameObject* label = Plain("Label", panel->GetGameObject());
    // Label handles nothing, so the press is taken by Panel. The click handler found from Label on
    // release is Panel as well, and because the two match, the click is sent.
    events->Click(label, {5, 5});
    EXPECT_EQ(log, (Strings{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));
}

TEST_F(EventSystemTest, WithoutADownHandlerTheClickHandlerTakesThePress) {
    GameObject* object = GameObject::Create("C");
    object->AddComponent<ClickOnly>(&log);
    // No object up from Child handles a press, so the nearest click handler, C, is remembered as
    // the pressed object and the release over Child can still click it.
    events->Click(Plain("Child", object), {});
    EXPECT_EQ(log, (Strings{"C:click"}));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectSendsUpButNoClick) {
    GameObject* a = Probe("A")->GetGameObject();
    GameObject* b = Probe("B")->GetGameObject();
    events->Press(a, {0, 0});
    // Moving to B changes which object the pointer is over but not which one is pressed: A gets
    // its exit here and its up only on release. The three pixels are too few to start a drag.
    events->Move(b, {3, 0});
    events->Release(b, {3, 0});
    EXPECT_EQ(log, (Strings{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventSystemTest, EnterAndExitReachEveryObjectUpToTheCommonParent) {
    EventProbe* root = Probe("Root");
    EventProbe* left = Probe("Left", root->GetGameObject());
    EventProbe* right = Probe("Right", root->GetGameObject());
    events->Move(left->GetGameObject(), {});
    // Root is above both Left and Right, so it is neither left nor entered again by this move. It
    // gets its exit only when the pointer moves to nothing.
    events->Move(right->GetGameObject(), {});
    events->Move(nullptr, {});
    EXPECT_EQ(log, (Strings{"Left:enter", "Root:enter", "Left:exit", "Right:enter", "Right:exit", "Root:exit"}));
}

TEST_F(EventSystemTest, TheButtonAndTheClickCountReachTheHandler) {
    EventProbe* probe = Probe("B");
    events->Click(probe->GetGameObject(), {}, Button::Right);
    EXPECT_EQ(probe->lastButton, Button::Right);
    // The frame advances the clock by 0.1 s, which is close enough for the next click to count as
    // the second of a series; the 0.3 s further down is too long, and the count starts again at 1.
    RunFrames(1, 0.1);
    events->Click(probe->GetGameObject(), {});
    EXPECT_EQ(probe->lastClickCount, 2) << "0.1 s after the first";
    RunFrames(1, 0.3);
    events->Click(probe->GetGameObject(), {});
    EXPECT_EQ(probe->lastClickCount, 1) << "0.3 s after the second";
}

TEST_F(EventSystemTest, ADragStartsAtTheThresholdAndKeepsTheClickOnTheSameObject) {
    GameObject* probe = Probe("P")->GetGameObject();
    // Nine pixels stay a plain click; the drag begins at a distance of ten.
    events->Drag(probe, {0, 0}, {9, 0});
    EXPECT_EQ(log, (Strings{"P:enter", "P:down", "P:up", "P:click", "P:exit"})) << "below the threshold";
    log.clear();
    events->Press(probe, {0, 0});
    // The move that reaches the threshold sends both begin-drag and the first drag, so two moves
    // give one begin-drag and two drags.
    events->Move(probe, {10, 0});
    events->Move(probe, {20, 0});
    // On release the order is up, click, end-drag. The click survives because the pressed object
    // and the dragged one are the same.
    events->Release(probe, {20, 0});
    EXPECT_EQ(log, (Strings{"P:enter", "P:down", "P:begin-drag", "P:drag", "P:drag", "P:up", "P:click", "P:end-drag",
                            "P:exit"}));
}

TEST_F(EventSystemTest, ADragOfAnotherObjectTakesThePointerFromThePressedOne) {
    EventProbe* list = Probe("List");
    GameObject* item = GameObject::Create("Item");
    item->GetTransform()->SetParent(list->GetGameObject()->GetTransform());
    // Item handles clicks but not presses, and a down handler anywhere above is preferred to a
    // click handler, so List takes the press.
    item->AddComponent<ClickOnly>(&log);
    events->Drag(item, {0, 0}, {0, 50});
    EXPECT_EQ(log, (Strings{"List:enter", "List:down", "List:begin-drag", "List:drag", "List:up", "List:end-drag",
                            "List:exit"}))
        << "List takes the press too, being the first down handler; no click: Item's click handler is not List";
    // The second half is checked on its own, so the entries of the first gesture have to go.
    log.clear();
    auto* button = Probe("Button", list->GetGameObject());
    events->Drag(button->GetGameObject(), {0, 0}, {0, 50});
    EXPECT_EQ(log, (Strings{"Button:enter", "List:enter", "Button:down", "Button:begin-drag", "Button:drag",
                            "Button:up", "Button:click", "Button:end-drag", "Button:exit", "List:exit"}))
        << "the button drags itself, so the click stays";
}

// Drags through its parent, and handles presses only.
class PressOnly : public Platform::Component, public IPointerDownHandler, public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    explicit PressOnly(std::vector<std::string>* log) : _log(log) {}
    // The entries use the fixed name "item" instead of the object's, which sets them apart from
    // those of List.
    void OnPointerDown(PointerEventData&) override { _log->push_back("item:down"); }
    void OnPointerUp(PointerEventData&) override { _log->push_back("item:up"); }
    void OnPointerClick(PointerEventData&) override { _log->push_back("item:click"); }

private:
    std::vector<std::string>* _log;
};

TEST_F(EventSystemTest, ADragHandlerAboveThePressedObjectCancelsItsClick) {
    EventProbe* list = Probe("List");
    GameObject* item = Plain("Item", list->GetGameObject());
    item->AddComponent<PressOnly>(&log);
    // Item takes the press but List handles the drag. When the drag begins, Item is therefore sent
    // its up early, before the first drag, and is no longer the pressed object, so the release
    // brings it neither a second up nor a click.
    events->Drag(item, {0, 0}, {0, 50});
    EXPECT_EQ(log, (Strings{"List:enter", "item:down", "List:begin-drag", "item:up", "List:drag", "List:end-drag",
                            "List:exit"}));
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandlerUp) {
    EventProbe* view = Probe("View");
    // A scroll does not move the pointer onto Row, so no enter is logged beside it.
    events->Scroll(Plain("Row", view->GetGameObject()), {0, -1});
    EXPECT_EQ(log, (Strings{"View:scroll"}));
}

TEST_F(EventSystemTest, SubmitGoesToTheTarget) {
    events->Submit(Probe("B")->GetGameObject());
    EXPECT_EQ(log, (Strings{"B:submit"}));
}

TEST_F(EventSystemTest, SelectingDeselectsTheOldObjectAndAPressElsewhereClearsTheSelection) {
    GameObject* a = Probe("A")->GetGameObject();
    GameObject* b = Probe("B")->GetGameObject();
    events->SetSelectedGameObject(a);
    // Selecting the object that is already selected does nothing: the log holds a single
    // "A:select".
    events->SetSelectedGameObject(a);
    events->SetSelectedGameObject(b);
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), b);
    // The press clears the selection before the pointer enters A, so "B:deselect" comes ahead of
    // "A:enter".
    events->Click(a, {});
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr) << "A's select handler does not hold the selection";
    EXPECT_EQ(log, (Strings{"A:select", "A:deselect", "B:select", "B:deselect", "A:enter", "A:down", "A:up",
                            "A:click", "A:exit"}));
}

// Selects another object from its select handler.
class Reselects : public Platform::Component, public ISelectHandler {
public:
    GameObject* other = nullptr;
    // This runs while the outer SetSelectedGameObject is still under way, which makes it a nested
    // selection.
    void OnSelect(BaseEventData&) override { EventSystem::Current()->SetSelectedGameObject(other); }
};

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefusedWithAnError) {
    Platform::Debug::SetEcho(false);
    Strings errors;
    auto token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType type) {
            // Messages of other kinds are ignored. The text arrives as a view, so it is copied
            // into a string that can be kept after the callback.
            if (type == Platform::LogType::Error) errors.emplace_back(text);
        });
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Reselects>()->other = GameObject::Create("B");
    events->SetSelectedGameObject(a);
    // The callback refers to the local errors, so it has to be removed before this function
    // returns.
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    // Only the nested call is refused; the outer one finishes and A stays selected.
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), a);
    EXPECT_EQ(errors, (Strings{"Attempting to select B while already selecting an object."}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheGestureAndTheFrameGoOn) {
    Platform::Debug::SetEcho(false);
    EventProbe* probe = Probe("B");
    probe->throwOn = "down";
    // The probe logs "down" and then throws, yet it still counts as the pressed object, so up and
    // click follow as usual.
    events->Click(probe->GetGameObject(), {});
    RunFrames(2);
    EXPECT_EQ(log, (Strings{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

// Loads another scene, which frees every object of this one, when pressed.
class LoadsSceneOnPress : public Platform::Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { Platform::SceneManager::Current().LoadScene("Next"); }
};

TEST_F(EventSystemTest, AHandlerThatFreesTheObjectsOfTheGestureLeavesTheSystemSound) {
    // The system has to survive the scene load that happens inside Press, because the rest of the
    // test goes on calling it.
    Platform::DontDestroyOnLoad(events->GetGameObject());
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<EventProbe>(&log);
    GameObject* target = Plain("Target", parent);
    target->AddComponent<LoadsSceneOnPress>();
    target->AddComponent<ClickOnly>(&log);
    events->Press(target, {});
    // Target and Parent are gone by now, so the remaining calls pass no object. The forty pixels
    // would be enough for a drag, and the release would otherwise send up and click, but nothing
    // of the old gesture may be called: Parent gets not even its exit.
    events->Move(nullptr, {0, 40});
    events->Release(nullptr, {0, 40});
    events->Click(nullptr, {});
    EXPECT_EQ(log, (Strings{"Parent:enter"}));
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace UiTests
