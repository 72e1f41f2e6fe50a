// Push messaging: which service the facade takes, the registration token as the log shows it,
// messages and the extras of the intent that brought the app back reaching the listeners.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/app/DeviceScript.h"
#include "platform/object/TypeName.h"
#include "platform/object/TypeRegistry.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/tools/PushNotificationManager.h"
#include "sdk/core/tools/PushNotificationManagerPlaceholder.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/data/FirebasePushNotificationManager.h"

namespace SdkTests {
namespace {

using Platform::TypeRegistry;
using Velmo::Ostrel::Tools::PushNotificationManager;
using Velmo::Ostrel::Tools::PushNotificationManagerPlaceholder;
using Velmo::Ostrel::Tools::Internal::FirebasePushNotificationManager;
using Velmo::Ostrel::Tools::Internal::UntrustedMessageData;

class PushNotificationManagerTest : public AnalyticsTest {
protected:
    PushNotificationManagerTest() { ownResources = true; }
    // The extras go in when the engine is made, so a derived fixture has to fill them in its
    // constructor. Left unset, the device starts with no value for them.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        options.device.intentExtras = extras;
        return options;
    }
    void SetUp() override {
        AnalyticsTest::SetUp();
        ShowInfo();
        Velmo::Ostrel::Core::AppPauseTracker::Init();
    }
    // The vendor's start-up starts push messaging.
    void Start() {
        // Registered before the vendor starts, because a listener added later does not hear
        // messages that have already arrived.
        PushNotificationManager::AddNotificationListener(
            {"listener", [this](const UntrustedMessageData& data) { heard.push_back(data.entries); }});
        StartAnalytics();
    }
    // Wraps the text in a one-line device script, such as "at 0 push reason=test", and applies it
    // at time 0, when it is already due. The two frames let the message travel to the listeners.
    void Push(const std::string& line) {
        Platform::DeviceScript::Parse("at 0 push " + line + "\n", "s").ApplyDue(Engine(), 0);
        RunFrames(2);
    }

    std::optional<std::map<std::string, std::string>> extras;
    std::vector<std::map<std::string, std::string>> heard;
};

TEST_F(PushNotificationManagerTest, TheAdapterServesOnlyWithTheVendorTheAdapterAndTheSwitch) {
    EXPECT_NE(dynamic_cast<FirebasePushNotificationManager*>(PushNotificationManager::Instance()), nullptr);
    // The facade keeps the service it chose, so it has to forget it before a changed registry can
    // show. The registry is restored between the halves, so that the vendor and then the adapter
    // is the one missing type.
    PushNotificationManager::ResetForTests();
    TypeRegistry::Unregister(TypeRegistry::QualifiedName(PushNotificationManager::VendorTypeName,
                                                         PushNotificationManager::VendorModule));
    EXPECT_NE(dynamic_cast<PushNotificationManagerPlaceholder*>(PushNotificationManager::Instance()), nullptr);
    TypeRegistry::ResetForTests();
    PushNotificationManager::ResetForTests();
    TypeRegistry::Unregister(TypeRegistry::QualifiedName(PushNotificationManager::AdapterTypeName,
                                                         PushNotificationManager::AdapterModule));
    EXPECT_NE(dynamic_cast<PushNotificationManagerPlaceholder*>(PushNotificationManager::Instance()), nullptr);
    // Puts the types back for the tests that follow.
    TypeRegistry::ResetForTests();
}

TEST_F(PushNotificationManagerTest, WithTheDevelopersSwitchOffThePlaceholderServesAndHearsNothing) {
    // Patched before Start, so the switch is already off when the vendor's start-up reaches push
    // messaging.
    PatchResource("DeveloperData.json", {{"PushNotificationsActive", false}});
    Start();
    EXPECT_NE(dynamic_cast<PushNotificationManagerPlaceholder*>(PushNotificationManager::Instance()), nullptr);
    Push("reason=test");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Lines("FCM").empty());
}

TEST_F(PushNotificationManagerTest, TheTokenIsLoggedWithItsEndsOnlyAndMessagesReachTheListeners) {
    Start();
    const std::string token = Platform::Vendors::AnalyticsVendor::RegistrationToken();
    // More than eight characters means the first four and last four neither overlap nor make up
    // the whole token. It is an ASSERT because the substr calls below need at least four.
    ASSERT_GT(token.size(), 8u);
    EXPECT_EQ(Lines("FCM"), std::vector<std::string>{"Token: " + token.substr(0, 4) + "..." + token.substr(token.size() - 4)});
    EXPECT_TRUE(console.Matching(token).empty()) << "the whole token is in no line";
    Push("reason=test kind=daily");
    // The map sorts by key, so "kind" comes before "reason" although the push named them the other
    // way round.
    EXPECT_EQ(heard, (std::vector<std::map<std::string, std::string>>{{{"kind", "daily"}, {"reason", "test"}}}));
    EXPECT_EQ(console.Matching("OSTREL/FCM: Clicked: False\nType: push").size(), 1u);
    // A listener added after the message does not hear it.
    int late = 0;
    PushNotificationManager::AddNotificationListener({"late", [&](const UntrustedMessageData&) { ++late; }});
    RunFrames(2);
    EXPECT_EQ(late, 0);
    PushNotificationManager::SubscribeToTopic("news");
    EXPECT_EQ(Calls("analytics", "subscribe").size(), 1u);
}

class LaunchExtrasTest : public PushNotificationManagerTest {
protected:
    // Runs before SetUp, and so before MakeOptions copies the extras into the device.
    LaunchExtrasTest() { extras = std::map<std::string, std::string>{{"campaign", "spring"}}; }
};

TEST_F(LaunchExtrasTest, EveryResumeWhileTheIntentCarriesExtrasPassesThemOn) {
    Start();
    EXPECT_TRUE(heard.empty()) << "nothing before a resume";
    // The count goes to 1 and then 2: the first resume does not use the extras up, and a resume
    // passes them on once.
    for (int resume = 1; resume <= 2; ++resume) {
        Engine().SetPause(true);
        RunFrames(1);
        Engine().SetPause(false);
        RunFrames(2);
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(resume));
    }
    EXPECT_EQ(heard.back(), (std::map<std::string, std::string>{{"campaign", "spring"}}));
    // A notification the player opens brings its own data, heard as a message and at the resume.
    Push("opened reason=test");
    // The word "opened" in the script turns Clicked to True; the plain push in the test above logs
    // False.
    EXPECT_EQ(console.Matching("OSTREL/FCM: Clicked: True\nType: push").size(), 1u);
    Engine().SetPause(true);
    RunFrames(1);
    Engine().SetPause(false);
    RunFrames(2);
    // The opened notification's data has replaced the launch extras, so "campaign" is gone. Only
    // the last entry is compared, as the message itself was heard before the resume.
    EXPECT_EQ(heard.back(), (std::map<std::string, std::string>{{"reason", "test"}}));
}

}  // namespace
}  // namespace SdkTests
