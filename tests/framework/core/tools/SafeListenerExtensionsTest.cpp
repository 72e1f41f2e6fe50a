#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "sdk/core/Log.h"

namespace FrameworkTests {
namespace {

using Platform::Action;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Tamber::Tools::SafeListenerExtensions;

// Through the bridge, with the SDK writing its error lines whatever the build.
class SafeListenerExtensionsTest : public FrameworkTest, public ::testing::WithParamInterface<bool> {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = FrameworkTest::MakeOptions();
        options.developmentBuild = GetParam();
        return options;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        AddBridge();
        _level = Log::Level();
        Log::SetLogRate(LogLevel::Error);
    }
    void TearDown() override {
        Log::SetLogRate(_level);
        FrameworkTest::TearDown();
    }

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
    const std::vector<std::string> expected =
        development ? std::vector<std::string>{"First"} : std::vector<std::string>{"First", "Third"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: Second method is broken.").size(), 1u);
}

TEST_P(SafeListenerExtensionsTest, APassCallsTheListenersThatWereThereWhenItBegan) {
    Platform::ListenerList<> listeners;
    Action added = Calling("Added");
    listeners.Add(Action("Adding", [&] {
        calls.push_back("Adding");
        listeners.Add(added);
    }));
    SafeListenerExtensions::SafeInvoke(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"Adding"}));
    SafeListenerExtensions::SafeInvoke(Action());
    EXPECT_TRUE(console.ErrorTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Builds, SafeListenerExtensionsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Development") : std::string("Release");
                         });

}  // namespace
}  // namespace FrameworkTests
