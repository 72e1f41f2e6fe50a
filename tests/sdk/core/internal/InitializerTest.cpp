/*
 * Checks the start-up phases: which steps each one lists, how a single step is run, and what the
 * phases leave behind. Some tests only read the step lists, some call one phase or step directly,
 * and others start the whole engine and then look at the console and the recorded vendor calls.
 * Fixtures choose platform, build kind and region beforehand, because the same phases act
 * differently on Android, on desktop and in a development build. Work that a step queues shows
 * only after a frame, so several tests run frames before they look.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/net/PeerEndpoints.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "support/PeerServer.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::Core::Internal::StartupStep;

// Joins type and method with a dot, so a whole phase can be compared as plain text and a failure
// prints readable names.
std::vector<std::string> Names(std::span<const StartupStep> steps) {
    std::vector<std::string> names;
    for (const StartupStep& step : steps)
        names.push_back(std::string(step.declaringType) + "." + std::string(step.method));
    return names;
}

class InitializerTest : public SdkTest {};

TEST_F(InitializerTest, PhasesHoldTheirStepsInOrder) {
    EXPECT_EQ(Names(Initializer::SplashSteps()),
              (std::vector<std::string>{"Velmo.Ostrel.GameData.RemoteConfigManager.EarlyInit"}));
    const std::vector<std::string> early = Names(Initializer::EarlySteps());
    // Stops the test on a wrong count, since the checks below index into the list. Adding a step
    // means changing this number.
    ASSERT_EQ(early.size(), 22u);
    EXPECT_EQ(early.front(), "Velmo.Ostrel.Tools.Misc.MainThreadDispatcher.Init");
    EXPECT_EQ(early[3], "Velmo.Ostrel.Admin.SuperUser.Init");
    EXPECT_EQ(early[9], "Velmo.Ostrel.GameData.Analytics.Init");
    // Positions count from 0. These three pin the identification, the synchronizer and the privacy
    // step directly after one another, and a step inserted earlier shifts them all.
    EXPECT_EQ(early[12], "Velmo.Ostrel.Core.UserIdentification.Init");
    EXPECT_EQ(early[13], "Velmo.Ostrel.Tools.Cloud.UserDataSynchronizer.Init");
    EXPECT_EQ(early[14], "Velmo.Ostrel.Privacy.PrivacyManager.Init");
    EXPECT_EQ(early.back(), "Velmo.Ostrel.Tools.QuickActionManager.Init");
    const std::vector<std::string> late = Names(Initializer::LateSteps());
    ASSERT_EQ(late.size(), 12u);
    EXPECT_EQ(late.front(), "Velmo.Ostrel.Tools.ArcadePromotionManager.Init");
    EXPECT_EQ(late[10], "Velmo.Ostrel.Tools.Support.HelpCenter.Init");
    EXPECT_EQ(late.back(), "Velmo.Ostrel.GameData.Internal.ProgressiveReportLogger.Init");
    // Compared as a whole list, so the order of the four steps counts as well as their names.
    EXPECT_EQ(Names(Initializer::PostPrivacySteps()),
              (std::vector<std::string>{"Velmo.Ostrel.GameData.AppsFlyer.Init",
                                        "Velmo.Ostrel.GameData.FacebookSDK.Init", "Velmo.Ostrel.Monetization.Ads.Init",
                                        "Velmo.Ostrel.Tools.NativeConsentBeggar.Init"}));
}

// Global because a step holds a plain function address, which cannot carry a captured counter. It
// is not reset, so a second test running CountingStep in the same process would upset the expected
// 1.
int stepsRun = 0;
void CountingStep() { ++stepsRun; }
void BrokenStep() { throw std::runtime_error("the service fell over"); }

TEST_F(InitializerTest, ABrokenStepIsLoggedAndReportedAndTheNextOneRuns) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    const StartupStep broken{"Velmo.Ostrel.Test.Service", "Init", &BrokenStep};
    const StartupStep counting{"Velmo.Ostrel.Test.Other", "Init", &CountingStep};
    // The exception must end inside Try; if it came out, the test would fail here and the counting
    // step would not run.
    Initializer::Try(broken);
    Initializer::Try(counting);
    EXPECT_EQ(stepsRun, 1);
    auto errors = console.Matching("method is broken:");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, Platform::LogType::Error);
    // The logged text goes on for a further line after the exception. Cutting at the last line
    // break leaves that line out of the comparison.
    EXPECT_EQ(
        errors[0].text.substr(0, errors[0].text.rfind('\n')),
        "OSTREL/DATA: Velmo.Ostrel.Test.Service.Init method is broken:\nstd::runtime_error: the service fell over");
    // Reported to analytics: queued until the vendor is ready, then recorded.
    Velmo::Ostrel::GameData::Analytics::Init();
    RunFrames(2);
    std::vector<nlohmann::json> exceptions;
    for (const nlohmann::json& call : VendorCalls("analytics"))
        if (call["call"] == "exception") exceptions.push_back(call);
    ASSERT_EQ(exceptions.size(), 1u);
    // Analytics gets the type name with a dot, while the console text above keeps the C++ form
    // with colons.
    EXPECT_EQ(exceptions[0]["type"], "std.runtime_error");
    EXPECT_EQ(exceptions[0]["message"], "the service fell over");
}

TEST_F(InitializerTest, AStepWithoutAFunctionDoesNothing) {
    // The function is left out and takes its default, so Try has to notice that there is nothing
    // to call.
    Initializer::Try(StartupStep{"Velmo.Ostrel.Core.SessionTracker", "Init"});
    EXPECT_TRUE(console.Matching("broken").empty());
}

TEST_F(InitializerTest, TheEarlyPhaseHooksTheMainThreadQueueAndStartsTheHold) {
    Initializer::EarlyInitializeSystems();
    ASSERT_NE(Velmo::Ostrel::Core::BaseHostManager::Instance(), nullptr);
    bool ran = false;
    // The action only sets the flag if the early phase connected the queue to the frame loop. It
    // captures a local by reference, so the frame has to run before the test returns.
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Enqueue({"Ran", [&] { ran = true; }});
    RunFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    EXPECT_EQ(console.Matching("Loading process started").size(), 0u) << "not at release level";
}

TEST_F(InitializerTest, PostPrivacyRunsOnce) {
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    Initializer::PostPrivacyInitializeSystems();
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    Initializer::PostPrivacyInitializeSystems();
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

TEST_F(InitializerTest, MaxInitialWaitTimeIsAtLeastFiveSeconds) {
    EXPECT_FLOAT_EQ(Initializer::MaxInitialWaitTime(), 6.0f);
    // The stored value is the larger of the given one and 5: 3 and -1 both become 5, while 5 and 8
    // stay as they are.
    const std::pair<float, float> cases[] = {{3, 5}, {8, 8}, {5, 5}, {-1, 5}};
    for (auto [given, stored] : cases) {
        Initializer::SetMaxInitialWaitTime(given);
        EXPECT_FLOAT_EQ(Initializer::MaxInitialWaitTime(), stored) << given;
    }
}

TEST_F(InitializerTest, ReleaseStartUpSendsTheLoadTimeOnceAndStartsNoDebugConsole) {
    StartEngine();
    EXPECT_FALSE(Initializer::IsDebug());
    RunFrames(2);
    std::vector<nlohmann::json> loadTimes;
    for (const auto& call : VendorCalls("analytics"))
        if (call["call"] == "event" && call["name"] == "load_time") loadTimes.push_back(call);
    ASSERT_EQ(loadTimes.size(), 1u);
    // Only the type is checked, because the duration depends on the run; a whole number sent as an
    // integer would fail.
    EXPECT_TRUE(loadTimes[0]["parameters"]["dur"].is_number_float());
    EXPECT_TRUE(VendorCalls("debug-console").empty());
}

class DevelopmentInitializerTest : public DevelopmentSdkTest {};

TEST_F(DevelopmentInitializerTest, TheSplashPhaseCopiesTheFlagAndAdminModeStartsTheDebugConsole) {
    StartEngine();
    EXPECT_TRUE(Initializer::IsDebug());
    auto calls = VendorCalls("debug-console");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["call"], "start");
    // The same message that a release start keeps out of the console appears here exactly once.
    EXPECT_EQ(console.Matching("OSTREL/PRV: Loading process started").size(), 1u);
}

class DesktopInitializerTest : public SdkTest {
protected:
    // The platform has to be chosen before SetUp runs, and the constructor is the place for that.
    DesktopInitializerTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopInitializerTest, TheLatePhaseRunsPostPrivacyOffMobile) {
    // The two phases are called directly and no frame is run, so the flag below can only have been
    // set within these calls.
    Initializer::SplashInitializeSystems();
    Initializer::LateInitializeSystems();
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

// Where no consent form is asked, the first request ends in the loader's first counted frame (the
// location asked for on the way fails at once: there is no peer to ask).
class NoConsentFormInitializerTest : public InitializerTest {
protected:
    void SetUp() override {
        InitializerTest::SetUp();
        Platform::PeerEndpoints::SetBaseUrl(Testing::RefusedPeerUrl);
    }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = InitializerTest::MakeOptions();
        // Changes only the region and keeps the other options of the base fixture.
        options.device.region = "US";
        return options;
    }
};

TEST_F(NoConsentFormInitializerTest, OnAndroidPostPrivacyWaitsForTheFirstConsentRequest) {
    StartEngine();
    // Unlike on desktop, the late phase leaves this work undone on Android; it follows in the
    // first frame, once the consent request has ended.
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    RunFrames(1);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

}  // namespace
}  // namespace SdkTests
