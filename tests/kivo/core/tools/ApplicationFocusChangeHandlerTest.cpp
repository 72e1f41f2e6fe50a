/*
 * Drives focus changes through the engine and checks what the handler raises and logs. Subscribers
 * write into one list, which shows the order of the early, main and late events. The log line is
 * read back from the saved log entries, so those tests first wait for the thread pool. The events
 * are static, while the list they write to belongs to the fixture of the running test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

using Kivo::Core::Tools::ApplicationFocusChangeHandler;
using Testing::ConsoleCapture;

// Lets a plain function and lambdas without captures reach the log of the current fixture. SetUp
// points it at the new list before each test body.
std::vector<std::string>* trace = nullptr;
// A free function has an address that can be compared, so Remove can find the subscription again.
void Main(bool focus) { trace->push_back(std::string("main:") + (focus ? "True" : "False")); }

class ApplicationFocusChangeHandlerTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        trace = &log;
        ApplicationFocusChangeHandler::Initialize();
    }
    std::vector<std::string> log;
};

TEST_F(ApplicationFocusChangeHandlerTest, InitializeMakesOnePersistentHandlerObject) {
    auto& persistent = Platform::SceneManager::Current().PersistentScene();
    auto roots = persistent.RootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "ApplicationFocusChangeHandler");
    EXPECT_NE(roots[0]->GetComponent<ApplicationFocusChangeHandler>(), nullptr);
}

TEST_F(ApplicationFocusChangeHandlerTest, FocusLossRaisesEarlyThenMainThenLateAfterTheLogLine) {
    // Subscribed in the order late, main, early, so the expected result can't come from the order
    // of subscription.
    ApplicationFocusChangeHandler::ApplicationFocusChangedLate.Add([&](bool f) { log.push_back(std::string("late:") + (f ? "True" : "False")); });
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&Main);
    ApplicationFocusChangeHandler::ApplicationFocusChangedEarly.Add([&](bool f) { log.push_back(std::string("early:") + (f ? "True" : "False")); });
    Engine().SetFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"early:False", "main:False", "late:False"}));
    WaitForThreadPool();  // the focus loss started a save of its own
    bool found = false;
    for (const auto& entry : SavedEntries()) found |= entry.message == "[Kivo] Application focus changed: False";
    EXPECT_TRUE(found);
}

TEST_F(ApplicationFocusChangeHandlerTest, WithoutSubscribersOnlyTheLineIsWritten) {
    Engine().SetFocus(false);
    Engine().SetFocus(true);
    WaitForThreadPool();  // the focus loss started a save of its own
    std::vector<std::string> lines;
    for (const auto& entry : SavedEntries())
        if (entry.message.find("Application focus changed") != std::string::npos) lines.push_back(entry.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Kivo] Application focus changed: False",
                                               "[Kivo] Application focus changed: True"}));
}

// Equal subscriptions aren't merged: two additions give two calls on the loss of focus, and one
// removal leaves one call for the gain.
TEST_F(ApplicationFocusChangeHandlerTest, TwiceSubscribedRunsTwiceAndOneRemovalTakesOne) {
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&Main);
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&Main);
    Engine().SetFocus(false);
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(&Main);
    Engine().SetFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"main:False", "main:False", "main:True"}));
}

// The late event's subscribers must be read only when its turn comes. A list gathered before the
// early event ran would miss the handler added here.
TEST_F(ApplicationFocusChangeHandlerTest, AHandlerAddedToALaterEventRunsInTheSameChange) {
    ApplicationFocusChangeHandler::ApplicationFocusChangedEarly.Add([](bool) {
        ApplicationFocusChangeHandler::ApplicationFocusChangedLate.Add([](bool) { trace->push_back("late added"); });
    });
    Engine().SetFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"late added"}));
}

// The exception skips the next subscriber of the same event and the whole late event, so the log
// stays empty. It doesn't reach the test either: the engine catches it and reports it once as an
// exception.
TEST_F(ApplicationFocusChangeHandlerTest, AThrowingHandlerEndsTheChangeAndTheEngineLogsIt) {
    ConsoleCapture console;
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add([](bool) { throw std::runtime_error("handler broke"); });
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&Main);
    ApplicationFocusChangeHandler::ApplicationFocusChangedLate.Add([](bool) { trace->push_back("late"); });
    Engine().SetFocus(false);
    EXPECT_TRUE(log.empty());
    auto reported = console.Matching("handler broke");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].type, Platform::LogType::Exception);
}

}  // namespace
