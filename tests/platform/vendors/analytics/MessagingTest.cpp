// The messaging service of the simulated analytics vendor: the registration token after the
// vendor starts, push messages with their data, topics recorded.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/DeviceScript.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "support/PlatformTest.h"
#include "support/VendorCalls.h"

namespace {

using Platform::Vendors::AnalyticsVendor;

// Checks how the analytics vendor hands out its registration token and push messages, and what it
// records of them. SetUp attaches listeners before the vendor starts, so what the vendor holds
// back until then is seen when Start releases it. Pushes come in through the device script, and
// the results are read from the collected lists, the vendor's records and, for an opened
// notification, the Java bridge.
class MessagingTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        AnalyticsVendor& vendor = AnalyticsVendor::Instance();
        vendor.TokenReceived.Add([this](const std::string& token) { tokens.push_back(token); });
        vendor.MessageReceived.Add([this](const AnalyticsVendor::PushMessage& message) {
            messages.push_back(message.data);
            opened.push_back(message.openedFromNotification);
        });
    }
    void Start() {
        AnalyticsVendor::Instance().CheckAndFixDependencies(nullptr);
        // The start takes effect over the following frames, not within the call.
        RunFrames(2);
    }
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : Testing::VendorCalls("analytics")) calls.push_back(call["call"]);
        return calls;
    }

    std::vector<std::string> tokens;
    std::vector<std::map<std::string, std::string>> messages;
    // Filled by the same listener as messages, so equal indexes belong to the same push.
    std::vector<bool> opened;
};

TEST_F(MessagingTest, TheTokenAndTheMessagesWaitForTheStartAndTheTokenStaysWithTheDataFolder) {
    AnalyticsVendor::Instance().RequestToken();
    // Applying the script at time 0 makes its "at 0" line due at once.
    Platform::DeviceScript::Parse("at 0 push reason=test\n", "s").ApplyDue(Engine(), 0);
    RunFrames(2);
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(messages.empty());
    Start();
    // Exactly one token is expected, though it was requested before the start. The assertion also
    // guards the read of the first element below.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], AnalyticsVendor::RegistrationToken());
    EXPECT_EQ(messages, (std::vector<std::map<std::string, std::string>>{{{"reason", "test"}}}));
    EXPECT_EQ(opened, std::vector<bool>{false});
    // The push is recorded when it arrives, ahead of "init", although its listener hears it after
    // the start.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"push", "init", "token"})) << "the token itself is never recorded";
    const std::string token = tokens[0];
    RestartEngine();
    EXPECT_EQ(AnalyticsVendor::RegistrationToken(), token);
}

TEST_F(MessagingTest, AMessageOpenedFromItsNotificationBecomesTheIntentsExtras) {
    Start();
    // "opened" is a flag of the push and not part of its data; the key=value pair after it is.
    Platform::DeviceScript::Parse("at 0 push opened reason=test\n", "s").ApplyDue(Engine(), 0);
    RunFrames(2);
    EXPECT_EQ(opened, std::vector<bool>{true});
    Platform::AndroidJavaObject extras =
        Platform::AndroidJavaClass("com.velmo.corelib.CoreLib")
            .CallStatic<Platform::AndroidJavaObject>(
                "GetAllIntentExtras", Platform::AndroidJavaClass(Platform::PlayerActivity::ClassName)
                                          .GetStatic<Platform::AndroidJavaObject>("currentActivity"));
    // The extras have to exist before a method is called on them, so a null object ends the test
    // here.
    ASSERT_FALSE(extras.IsNull());
    EXPECT_EQ(extras.Call<std::string>("get", "reason"), "test");
}

// The vendor is not started and no frame runs: topic calls are recorded immediately, and no "init"
// stands among the two records.
TEST_F(MessagingTest, TopicCallsAreRecorded) {
    AnalyticsVendor::Instance().Subscribe("news");
    AnalyticsVendor::Instance().Unsubscribe("news");
    const auto calls = Testing::VendorCalls("analytics");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "subscribe");
    EXPECT_EQ(calls[1]["topic"], "news");
}

}  // namespace
