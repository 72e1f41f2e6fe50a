/*
 * Checks how a ListenerList is called and how listeners are told apart. SafeInvoke passes its
 * arguments to the listeners in the order they were added; outside development a listener that
 * throws is logged and reported to analytics and the rest still run, while in development the
 * exception goes on to the caller. CleanInvoke does the same round but returns a list without the
 * listeners that threw. The listeners write into `calls`, whose order and length show who ran, and
 * the reports are read from the analytics vendor's log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Internal::Listener;
using Velmo::Ostrel::Tools::Internal::ListenerControlExtensions;
using Velmo::Ostrel::Tools::Internal::ListenerList;

class ListenerControlExtensionsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Error is enough for the "method is broken" lines that the tests look for.
        Log::SetLogRate(LogLevel::Error);
        // The analytics vendor is ready from the next frame on, so reports reach its log.
        Velmo::Ostrel::GameData::Analytics::Init();
        RunFrames(1);
    }

    // Keeps whole entries, so tests can compare the reported "type" as well as the "message".
    std::vector<nlohmann::json> ReportedExceptions() const {
        std::vector<nlohmann::json> exceptions;
        for (const auto& call : VendorCalls("analytics"))
            if (call["call"] == "exception") exceptions.push_back(call);
        return exceptions;
    }

    std::vector<std::string> calls;
};

TEST_F(ListenerControlExtensionsTest, EveryListenerGetsTheArgumentsForZeroToThreeOfThem) {
    ListenerList<> none;
    none.Add(Action("A", [&] { calls.push_back("none"); }));
    ListenerList<int> one;
    one.Add(Listener<int>("B", [&](int a) { calls.push_back(std::to_string(a)); }));
    ListenerList<int, std::string> two;
    two.Add(Listener<int, std::string>("C", [&](int a, std::string b) { calls.push_back(std::to_string(a) + b); }));
    ListenerList<int, std::string, bool> three;
    three.Add(Listener<int, std::string, bool>(
        "D", [&](int a, std::string b, bool c) { calls.push_back(std::to_string(a) + b + (c ? "!" : "?")); }));
    ListenerControlExtensions::SafeInvoke(none);
    ListenerControlExtensions::SafeInvoke(one, 1);
    // The literal is converted to the std::string that the listener takes; 2 and "b" then join to
    // "2b".
    ListenerControlExtensions::SafeInvoke(two, 2, "b");
    ListenerControlExtensions::SafeInvoke(three, 3, "c", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "1", "2b", "3c!"}));
}

// The name given to the listener, "OnSecond", is what the log line shows, while the report carries
// the exception's own text. The list still holds all three listeners afterwards, so a broken one
// is called again next time.
TEST_F(ListenerControlExtensionsTest, AThrowingListenerIsLoggedReportedOnceAndTheOthersRun) {
    ListenerList<int> listeners;
    listeners.Add(Listener<int>("First", [&](int) { calls.push_back("first"); }));
    listeners.Add(Listener<int>("OnSecond", [](int) { throw std::runtime_error("second broke"); }));
    listeners.Add(Listener<int>("Third", [&](int) { calls.push_back("third"); }));
    ListenerControlExtensions::SafeInvoke(listeners, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: OnSecond method is broken.").size(), 1u);
    auto reported = ReportedExceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["message"], "second broke");
    EXPECT_EQ(listeners.Count(), 3u) << "SafeInvoke keeps a failing listener";
}

TEST_F(ListenerControlExtensionsTest, TheInnermostExceptionIsReported) {
    ListenerList<> listeners;
    listeners.Add(Action("Wrapped", [] {
        try {
            throw std::out_of_range("the listener's own");
        } catch (...) {
            // Must be called inside the catch block, where it attaches the exception being handled
            // to the new one. The report has to follow that chain down to the out_of_range and
            // ignore the wrapper.
            std::throw_with_nested(std::runtime_error("the wrapper's"));
        }
    }));
    ListenerControlExtensions::SafeInvoke(listeners);
    auto reported = ReportedExceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["type"], "std.out_of_range");
    EXPECT_EQ(reported[0]["message"], "the listener's own");
}

// The first listener changes the list during the call, yet "second" still runs and "added" does
// not. Afterwards the list is First, Added. The next call adds Added once more, making three
// entries, but only the one present at the start runs.
TEST_F(ListenerControlExtensionsTest, TheCallWalksTheListenersAsTheyWereWhenItBegan) {
    ListenerList<> listeners;
    const Action second("Second", [&] { calls.push_back("second"); });
    const Action added("Added", [&] { calls.push_back("added"); });
    listeners.Add(Action("First", [&] {
        calls.push_back("first");
        listeners.Remove(second);
        listeners.Add(added);
    }));
    listeners.Add(second);
    ListenerControlExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ListenerControlExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"})) << "the second added one waits for the next call";
}

TEST_F(ListenerControlExtensionsTest, CleanInvokeDropsTheListenersThatThrew) {
    ListenerList<> listeners;
    listeners.Add(Action("Kept", [&] { calls.push_back("kept"); }));
    listeners.Add(Action("Dropped", [] { throw std::runtime_error("once"); }));
    // The cleaned list is the return value, so the caller has to assign it. "kept" is recorded
    // twice below: once by this call, which really runs the listeners, and once by the SafeInvoke
    // that follows.
    listeners = ListenerControlExtensions::CleanInvoke(listeners);
    EXPECT_EQ(listeners.Count(), 1u);
    ListenerControlExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));

    ListenerList<> onlyBroken;
    onlyBroken.Add(Action("Only", [] { throw std::runtime_error("always"); }));
    EXPECT_TRUE(ListenerControlExtensions::CleanInvoke(onlyBroken).IsEmpty());
    EXPECT_TRUE(ListenerControlExtensions::CleanInvoke(ListenerList<>()).IsEmpty());
}

// A plain function has one fixed address, so two actions made from it separately can still be
// equal.
void Free() {}
// Two instances of it show that a member listener is compared by its object as well as by its
// function.
struct Owner {
    void Member() {}
};

// Names play no part in equality: "x" and "y" on the same function are equal, while two lambdas
// both named "L" are not. A lambda listener matches only its own copies, so whoever wants to
// remove one later must keep the Action that was added.
TEST_F(ListenerControlExtensionsTest, ListenersAreTheSameByFunctionByMemberOrByCopy) {
    Owner a, b;
    const Action lambda("L", [] {});
    const Action otherLambda("L", [] {});
    EXPECT_EQ(Action("x", &Free), Action("y", &Free));
    EXPECT_EQ(Action("x", &a, &Owner::Member), Action("x", &a, &Owner::Member));
    EXPECT_FALSE(Action("x", &a, &Owner::Member) == Action("x", &b, &Owner::Member));
    EXPECT_EQ(lambda, Action(lambda));
    EXPECT_FALSE(lambda == otherLambda);

    ListenerList<> listeners;
    listeners.Add(Action("Free", &Free));
    listeners.Add(lambda);
    // Duplicates are allowed, and Remove takes out one match per call: three entries become two.
    listeners.Add(Action("Free", &Free));
    EXPECT_TRUE(listeners.Remove(Action("Free", &Free)));
    EXPECT_EQ(listeners.Count(), 2u);
    EXPECT_FALSE(listeners.Remove(otherLambda)) << "removing one never added leaves the list";
    EXPECT_EQ(listeners.Count(), 2u);
    // A default-made Action holds no function, and calling it throws instead of doing nothing.
    EXPECT_THROW(Action()(), Platform::NullReferenceException);
}

class DevelopmentListenerControlExtensionsTest : public DevelopmentSdkTest {};

// The failure is still logged once before the exception leaves SafeInvoke, and "Third" never runs,
// so callers in development cannot count on every listener having been reached.
TEST_F(DevelopmentListenerControlExtensionsTest, AThrowingListenerReachesTheCallerAndStopsTheRest) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    std::vector<std::string> calls;
    ListenerList<> listeners;
    listeners.Add(Action("First", [&] { calls.push_back("first"); }));
    listeners.Add(Action("Second", [] { throw std::runtime_error("in development"); }));
    listeners.Add(Action("Third", [&] { calls.push_back("third"); }));
    EXPECT_THROW(ListenerControlExtensions::SafeInvoke(listeners), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Second method is broken.").size(), 1u);
}

}  // namespace
}  // namespace SdkTests
