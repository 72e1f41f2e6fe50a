/*
 * Calls the dispatch functions directly, without an event system, to pin down which components
 * receive an event. Execute looks only at the target's own handlers, while ExecuteHierarchy and
 * GetEventHandler also search its parents. A handler's exception does not reach the caller but
 * becomes a log message, so the fixture keeps two lists: log for the handlers' calls and
 * exceptions for the messages.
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
#include "platform/ui/ExecuteEvents.h"

namespace UiTests {
namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

class ExecuteEventsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::Debug::SetEcho(false);
        // The callback captures the fixture itself, which is why the token is kept for TearDown to
        // remove it.
        _token = Platform::Application::LogMessageReceivedThreaded.Add(
            [this](std::string_view text, std::string_view, Platform::LogType type) {
                // Other messages are left out, so a test can compare the whole list with the
                // exceptions it expects.
                if (type == Platform::LogType::Exception) exceptions.emplace_back(text);
            });
    }
    void TearDown() override {
        // The callback is removed before the base class is torn down, so nothing logged from then
        // on can reach a fixture that is going away.
        Platform::Application::LogMessageReceivedThreaded.Remove(_token);
        PlatformTest::TearDown();
    }

    GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }

    PointerEventData data;
    Strings log;
    Strings exceptions;

private:
    Platform::SubscriptionToken _token;
};

TEST_F(ExecuteEventsTest, CallsEveryActiveEnabledHandlerOfTheTargetAndLogsWhatOneThrows) {
    GameObject* target = GameObject::Create("T");
    auto* failing = target->AddComponent<EventProbe>(&log);
    // The failing handler is the first one on the object, so the second "T:click" proves that the
    // later handlers are still called after a throw.
    failing->throwOn = "click";
    target->AddComponent<Platform::Component>();  // no handler
    // Had this disabled handler been called, the log would hold a third "T:click".
    target->AddComponent<ClickOnly>(&log)->SetEnabled(false);
    target->AddComponent<ClickOnly>(&log);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(target, data));
    EXPECT_EQ(log, (Strings{"T:click", "T:click"})) << "the probe, then the enabled click handler";
    // The message is the exception's type followed by its text.
    EXPECT_EQ(exceptions, (Strings{"std::runtime_error: T failed on click"}));
}

TEST_F(ExecuteEventsTest, NothingHandlesAnEventWithoutAnActiveEnabledHandler) {
    GameObject* disabled = GameObject::Create("Disabled");
    disabled->AddComponent<ClickOnly>(&log)->SetEnabled(false);
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->AddComponent<ClickOnly>(&log);
    // The component itself stays enabled here; it is the inactive object that keeps it from being
    // called.
    inactive->SetActive(false);
    GameObject* destroyed = GameObject::Create("Destroyed");
    destroyed->AddComponent<ClickOnly>(&log);
    Platform::DestroyImmediate(destroyed);
    // The cast gives every element of the braced list the same type, without which the loop would
    // not compile.
    for (GameObject* target : {static_cast<GameObject*>(nullptr), disabled, inactive, destroyed}) {
        EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(target, data));
        EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(target), nullptr);
    }
    EXPECT_TRUE(log.empty());
}

// Destroys the other handler of its object when clicked.
class DestroysNeighbour : public Platform::Component, public IPointerClickHandler {
public:
    Platform::Component* neighbour = nullptr;
    void OnPointerClick(PointerEventData&) override { Platform::DestroyImmediate(neighbour); }
};

TEST_F(ExecuteEventsTest, AHandlerDestroyedByAnEarlierOneIsSkipped) {
    GameObject* target = GameObject::Create("T");
    auto* first = target->AddComponent<DestroysNeighbour>();
    // The neighbour is added second, so its turn comes after the handler that destroys it.
    first->neighbour = target->AddComponent<ClickOnly>(&log);
    // The result is true because the first handler did run, even though the second never gets the
    // event.
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(target, data));
    EXPECT_TRUE(log.empty());
}

TEST_F(ExecuteEventsTest, TheHierarchyVariantStopsAtTheFirstObjectUpThatHandlesIt) {
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<EventProbe>(&log);
    GameObject* middle = Child("Middle", top);
    middle->AddComponent<EventProbe>(&log);
    GameObject* plain = Child("Plain", middle);
    GameObject* leaf = Child("Leaf", plain);
    // Neither Leaf nor Plain has a handler, so the search passes both and stops at Middle. Top
    // could handle the event too but is not called.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(leaf, data), middle);
    EXPECT_EQ(log, (Strings{"Middle:down"}));
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerDownHandler>(leaf), middle);
    // The search starts with the object itself, so a handler on the target is found without going
    // up.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerDownHandler>(top), top);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(nullptr, data), nullptr);
}

}  // namespace
}  // namespace UiTests
