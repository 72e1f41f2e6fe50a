/*
 * Checks how SafeInvoke and CleanInvoke run listeners when one of them throws. Listeners append to
 * a list of calls, so order and omissions can be compared, while the console shows the error line
 * that names the failing one. One fixture runs its tests in both a development and a release build
 * with the bridge, a second uses a release build with analytics started and reads the vendor's
 * records, and a third leaves the bridge out. The log level is shared static state, so the
 * fixtures that change it put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/tools/Function.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "support/VendorCalls.h"

namespace FrameworkTests {
namespace {

using Platform::Action;
using Platform::Listener;
using Platform::ListenerList;
using Velmo::Ostrel::Core::Log;
using Velmo::Tamber::Tools::Function;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Tamber::Tools::SafeListenerExtensions;

// Through the bridge, with the SDK writing its error lines whatever the build.
class SafeListenerExtensionsTest : public FrameworkTest, public ::testing::WithParamInterface<bool> {
protected:
    // The test parameter picks the build: true is development, where a failure is thrown on to the
    // caller, and false is release, where the pass continues.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = FrameworkTest::MakeOptions();
        options.developmentBuild = GetParam();
        return options;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        AddBridge();
        // The level has to be read before it is overwritten, since TearDown restores this value
        // for the tests that follow.
        _level = Log::Level();
        Log::SetLogRate(LogLevel::Error);
    }
    void TearDown() override {
        Log::SetLogRate(_level);
        FrameworkTest::TearDown();
    }

    // The name serves as the listener's label and as the entry it records. The lambda keeps its
    // own copy, because the argument is gone by the time the listener runs.
    Action Calling(const std::string& name) {
        return Action(name, [this, name] { calls.push_back(name); });
    }

    std::vector<std::string> calls;

private:
    LogLevel _level = LogLevel::Suppress;
};

TEST_P(SafeListenerExtensionsTest, AFailingListenerIsNamedAndStopsThePassOnlyInADevelopmentBuild) {
    const bool development = GetParam();
    Platform::ListenerList<> listeners;
    listeners.Add(Calling("First"));
    listeners.Add(Action("Second", [] { throw std::runtime_error("second failed"); }));
    listeners.Add(Calling("Third"));
    if (development)
        EXPECT_THROW(SafeListenerExtensions::SafeInvoke(listeners), std::runtime_error);
    else
        SafeListenerExtensions::SafeInvoke(listeners);
    // In development the exception leaves the pass at the second listener, so "Third" is missing;
    // in release it runs.
    const std::vector<std::string> expected =
        development ? std::vector<std::string>{"First"} : std::vector<std::string>{"First", "Third"};
    EXPECT_EQ(calls, expected);
    // One error line of the framework's; in a release build the SDK's analytics writes its own
    // entry of the report beside it until it has started.
    if (development) EXPECT_EQ(console.ErrorTexts().size(), 1u);
    // The first check allows a single framework line in all, and the second requires that line to
    // carry the failing listener's own name.
    EXPECT_EQ(console.Matching("OSTREL/CTX").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: Second method is broken.").size(), 1u);
}

TEST_P(SafeListenerExtensionsTest, APassCallsTheListenersThatWereThereWhenItBegan) {
    Platform::ListenerList<> listeners;
    Action added = Calling("Added");
    // This listener grows the list while the list is being run. Both captured locals outlive the
    // pass.
    listeners.Add(Action("Adding", [&] {
        calls.push_back("Adding");
        listeners.Add(added);
    }));
    SafeListenerExtensions::SafeInvoke(listeners);
    // "Added" is in the list by now, yet the running pass does not reach it. A pass over the live
    // list would record it too.
    EXPECT_EQ(calls, (std::vector<std::string>{"Adding"}));
    // An empty Action is accepted: nothing is called and no error line is written.
    SafeListenerExtensions::SafeInvoke(Action());
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_P(SafeListenerExtensionsTest, EveryFormCallsEachListenerWithZeroToThreeArguments) {
    ListenerList<int> one;
    // Each form writes its arguments in its own pattern, so the entries in the final comparison
    // tell which form ran and that the arguments arrived in order.
    one.Add(Listener<int>("One", [this](int a) { calls.push_back(std::to_string(a)); }));
    ListenerList<int, std::string> two;
    two.Add(Listener<int, std::string>("Two", [this](int a, std::string b) { calls.push_back(std::to_string(a) + b); }));
    ListenerList<int, std::string, bool> three;
    three.Add(Listener<int, std::string, bool>(
        "Three", [this](int a, std::string b, bool c) { calls.push_back(std::to_string(a) + b + (c ? "!" : "?")); }));
    SafeListenerExtensions::SafeInvoke(Calling("none"));
    SafeListenerExtensions::SafeInvoke(one, 1);
    SafeListenerExtensions::SafeInvoke(two, 2, "b");
    SafeListenerExtensions::SafeInvoke(three, 3, "c", true);
    // A single listener is taken as well as a list. It puts the string first, giving "d4", to
    // stand apart from the "2b" of the list form.
    SafeListenerExtensions::SafeInvoke(Listener<int, std::string>("Lone", [this](int a, std::string b) {
                                           calls.push_back(b + std::to_string(a));
                                       }),
                                       4, "d");
    // CleanInvoke also runs the listeners, hence "5e", and returns those that succeeded, here the
    // only one.
    const ListenerList<int, std::string> kept = SafeListenerExtensions::CleanInvoke(two, 5, "e");
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "1", "2b", "3c!", "d4", "5e"}));
    EXPECT_EQ(kept.Count(), 1u);
    // With a Function the result is passed through to the caller: 2 + 3 = 5.
    EXPECT_EQ(SafeListenerExtensions::SafeInvoke(Function<int, int, int>("Sum", [](int a, int b) { return a + b; }), 2, 3),
              5);
    EXPECT_TRUE(console.ErrorTexts().empty());
}

// Bool supplies false and true, so each TEST_P above runs once per build.
INSTANTIATE_TEST_SUITE_P(Builds, SafeListenerExtensionsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Development") : std::string("Release");
                         });

// A release build through the bridge, with the SDK's analytics ready, so reports reach the vendor.
class ReleaseSafeInvokeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        AddBridge();
        _level = Log::Level();
        Log::SetLogRate(LogLevel::Error);
        // Analytics has to be started, and a frame run, before the baseline below is taken.
        Velmo::Ostrel::GameData::Analytics::Init();
        RunFrames(1);
        // Taken last, so that calls the vendor recorded during the start are not counted as
        // reports of the test.
        _recorded = Testing::VendorCalls("analytics").size();
    }
    void TearDown() override {
        Log::SetLogRate(_level);
        FrameworkTest::TearDown();
    }

    // The exceptions the vendor recorded during the test.
    std::vector<nlohmann::json> Reported() const {
        const auto calls = Testing::VendorCalls("analytics");
        std::vector<nlohmann::json> exceptions;
        // Entries before the baseline are skipped, and of the rest only calls named "exception"
        // count.
        for (std::size_t i = _recorded; i < calls.size(); ++i)
            if (calls[i]["call"] == "exception") exceptions.push_back(calls[i]);
        return exceptions;
    }

    std::vector<std::string> calls;

private:
    LogLevel _level = LogLevel::Suppress;
    // Number of vendor calls already recorded when SetUp ended; Reported begins there.
    std::size_t _recorded = 0;
};

TEST_F(ReleaseSafeInvokeTest, CleanInvokeReturnsTheListenersThatDidNotThrow) {
    ListenerList<int> listeners;
    Listener<int> first("First", [this](int) { calls.push_back("first"); });
    listeners.Add(first);
    listeners.Add(Listener<int>("Second", [](int) { throw std::runtime_error("second failed"); }));
    listeners.Add(Listener<int>("Third", [this](int) { calls.push_back("third"); }));
    ListenerList<int> kept = SafeListenerExtensions::CleanInvoke(listeners, 1);
    // Two kept and three still in the original show that the result is a separate list and the
    // argument is left unchanged.
    EXPECT_EQ(kept.Count(), 2u);
    EXPECT_EQ(listeners.Count(), 3u);
    // Cleared so that the comparison covers the second pass alone.
    calls.clear();
    kept = SafeListenerExtensions::CleanInvoke(kept, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    // One line after two passes: the failing listener was no longer in the kept list, so it could
    // not fail again.
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: Second method is broken.").size(), 1u);
    // With none left the list is empty.
    ListenerList<int> failing;
    failing.Add(Listener<int>("Fails", [](int) { throw std::runtime_error("fails"); }));
    EXPECT_TRUE(SafeListenerExtensions::CleanInvoke(failing, 3).IsEmpty());
}

TEST_F(ReleaseSafeInvokeTest, AFailingFunctionGivesTheDefaultAfterItsLine) {
    // The return types are spelled out because a body that only throws would otherwise deduce
    // void.
    Function<std::shared_ptr<int>> object("MakeObject", []() -> std::shared_ptr<int> { throw std::runtime_error("no"); });
    Function<int, int> number("CountThings", [](int) -> int { throw std::runtime_error("no"); });
    // The default follows the return type: null for the shared pointer, 0 for the int.
    EXPECT_EQ(SafeListenerExtensions::SafeInvoke(object), nullptr);
    EXPECT_EQ(SafeListenerExtensions::SafeInvoke(number, 4), 0);
    EXPECT_EQ(SafeListenerExtensions::SafeInvoke(Function<int>()), 0) << "a null function";
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: MakeObject method is broken.").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: CountThings method is broken.").size(), 1u);
}

TEST_F(ReleaseSafeInvokeTest, TheInnermostFailureIsReportedOnceThroughTheAnalyticsFacade) {
    ListenerList<> listeners;
    // The exception that leaves this listener is the wrapper, with the out_of_range nested inside
    // it. The report has to look through the wrapper to find the message expected below.
    listeners.Add(Action("Wrapped", [] {
        try {
            throw std::out_of_range("the listener's own");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("the wrapper's"));
        }
    }));
    listeners.Add(Action("After", [this] { calls.push_back("after"); }));
    SafeListenerExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    const auto reported = Reported();
    // One report in total, not one for each nesting level. The assertion also guards the index on
    // the next line.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["message"], "the listener's own");
}

// Without the bridge the line and the report vanish; isolation holds.
class UnbridgedSafeInvokeTest : public FrameworkTest {};

TEST_F(UnbridgedSafeInvokeTest, WithoutTheBridgeAFailureIsIsolatedSilently) {
    // Analytics is started here too, so the missing report cannot be put down to a vendor that was
    // not ready.
    Velmo::Ostrel::GameData::Analytics::Init();
    RunFrames(1);
    const std::size_t recorded = Testing::VendorCalls("analytics").size();
    std::vector<std::string> calls;
    ListenerList<> listeners;
    listeners.Add(Action("Fails", [] { throw std::runtime_error("fails"); }));
    listeners.Add(Action("After", [&calls] { calls.push_back("after"); }));
    SafeListenerExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(console.Matching("method is broken").empty());
    // One more frame gives a delayed report the chance to appear before the records are read.
    RunFrames(1);
    const auto recordedNow = Testing::VendorCalls("analytics");
    // Other vendor calls may be recorded meanwhile; only an exception entry counts as a failure.
    for (std::size_t i = recorded; i < recordedNow.size(); ++i)
        EXPECT_NE(recordedNow[i]["call"], "exception") << "reported";
}

}  // namespace
}  // namespace FrameworkTests
