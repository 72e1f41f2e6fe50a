#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::TypeRegistry;
using Velmo::Ostrel::Data::FirebaseAnalyticsManager;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;

class AnalyticsTest : public SdkTest {
protected:
    void LogOneOfEach() {
        Analytics::LogEvent("first_event");
        Analytics::SetUserProperty("level", std::int64_t{12});
        Analytics::LogEvent("second_event",
                            {EventParam("count", 3), EventParam("ratio", 0.5f), EventParam("label", "blue"),
                             EventParam("flag", EventParam::Value(true)), EventParam("nothing", EventParam::Value())});
        Analytics::SetCustomKey("last_step", "ads_init");
        Analytics::CrashlyticsLog("a breadcrumb");
        Analytics::LogException(std::make_exception_ptr(std::runtime_error("caught")));
    }
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const json& call : VendorCalls("analytics")) names.push_back(call["call"]);
        return names;
    }
};

TEST_F(AnalyticsTest, CallsWaitForTheVendorAndGoOutInTheReplayOrder) {
    Log::SetLogRate(LogLevel::Warning);
    LogOneOfEach();
    Analytics::Init();
    EXPECT_TRUE(VendorCalls("analytics").empty()) << "the vendor answers on the main thread";
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Firebase not initialized, queued event: first_event").size(), 1u);
    RunFrames(1);
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"init", "user_property", "event", "event", "custom_key", "log", "exception"}));
    const auto calls = VendorCalls("analytics");
    EXPECT_EQ(calls[1], json::parse(R"({"call":"user_property","name":"level","value":"12"})"));
    EXPECT_EQ(calls[2], json::parse(R"({"call":"event","name":"first_event","parameters":{}})"));
    EXPECT_EQ(calls[3]["parameters"], json::parse(R"({"count":3,"ratio":0.5,"label":"blue","flag":"true"})"));
    EXPECT_EQ(calls[3]["parameters"].begin().key(), "count") << "in order";
    EXPECT_EQ(calls[4], json::parse(R"({"call":"custom_key","key":"last_step","value":"ads_init"})"));
    EXPECT_EQ(calls[6]["type"], "std.runtime_error");

    Analytics::LogEvent("after_ready");
    EXPECT_EQ(VendorCalls("analytics").back()["name"], "after_ready") << "at once once ready";
}

TEST_F(AnalyticsTest, AnUnavailableVendorRecordsNothing) {
    Log::SetLogRate(LogLevel::Error);
    Platform::Vendors::VendorSettings::ChooseOutcome("analytics", "unavailable");
    Analytics::Init();
    RunFrames(1);
    LogOneOfEach();
    RunFrames(1);
    EXPECT_TRUE(VendorCalls("analytics").empty());
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Could not resolve all Firebase dependencies: UnavailableOther").size(), 1u);
}

TEST_F(AnalyticsTest, WithoutTheAdapterInTheBuildThePlaceholderOnlyLogs) {
    TypeRegistry::Unregister(FirebaseAnalyticsManager::AdapterType());
    Log::SetLogRate(LogLevel::Info);
    Analytics::Init();
    LogOneOfEach();
    RunFrames(1);
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::GameData::AnalyticsManagerPlaceholder*>(&Analytics::Instance()), nullptr);
    EXPECT_TRUE(VendorCalls("analytics").empty());
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Event second_event cannot be logged. Reason: AnalyticsPlaceholder").size(),
        1u);
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: User property level cannot be set. Reason: AnalyticsPlaceholder").size(),
        1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Exception occurred:").size(), 1u);
}

class DevelopmentAnalyticsTest : public AnalyticsTest {
protected:
    DevelopmentAnalyticsTest() { developmentBuild = true; }
};

TEST_F(DevelopmentAnalyticsTest, ADevelopmentBuildSendsNoEventsButTheRest) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    Analytics::Init();
    RunFrames(1);
    LogOneOfEach();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"init", "user_property", "custom_key", "log", "exception"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Event is logged: first_event").size(), 1u);
}

}  // namespace
}  // namespace SdkTests
