// Tracking authorization: the Android service's advertising id and the listener rules of a
// platform without a prompt.

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Privacy::AuthorizationStatus;
using Velmo::Ostrel::Privacy::NativeConsentManager;
using Velmo::Ostrel::Privacy::PrivacyManager;

class NativeConsentManagerTest : public PrivacyTest {
protected:
    NativeConsentManagerTest() { developmentBuild = true; }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PrivacyTest::MakeOptions();
        options.device.limitAdTracking = limitAdTracking;
        options.device.advertisingIdFailure = failure;
        return options;
    }
    bool limitAdTracking = false;
    std::string failure;
};

TEST_F(NativeConsentManagerTest, OnAndroidTheIdIsFetchedAndKeptDuringInitWithoutAnyTrackingEvent) {
    Platform::PlayerPrefs::SetString(PrivacyManager::LAST_IDFA_KEY, "older");
    Start();
    EXPECT_EQ(NativeConsentManager::GetAuthorizationStatus(), AuthorizationStatus::Authorized);
    const std::string id = Platform::DeviceProfile().advertisingId;
    EXPECT_EQ(PrivacyManager::GetIDFA(), id);
    EXPECT_EQ(console.WithFirstLine("OSTREL/ADS: Advertising ID fetch: advertisingId: \"" + id +
                                    "\" | trackingEnabled: True | errorMsg: \"\"")
                  .size(),
              1u);
    RunFrames(3, Frame);
    EXPECT_TRUE(Events("att_status_changed").empty());
    EXPECT_TRUE(Events("pre_att_shown").empty());
    EXPECT_FALSE(NativeConsentManager::LoaderHoldRequired());
}

TEST_F(NativeConsentManagerTest, LimitedAdTrackingCallsNothingBack) {
    limitAdTracking = true;
    RestartEngine();
    Platform::PlayerPrefs::SetString(PrivacyManager::LAST_IDFA_KEY, "older");
    Start();
    EXPECT_EQ(PrivacyManager::GetIDFA(), "older");
    EXPECT_TRUE(console.Matching("Advertising ID fetch").empty());
}

TEST_F(NativeConsentManagerTest, AFailureIsLoggedAndTheLastIdStays) {
    failure = "Google Play services not available";
    RestartEngine();
    Platform::PlayerPrefs::SetString(PrivacyManager::LAST_IDFA_KEY, "older");
    Start();
    EXPECT_EQ(PrivacyManager::GetIDFA(), "older");
    EXPECT_EQ(console.WithFirstLine("OSTREL/ADS: Advertising ID fetch: advertisingId: \"\" | trackingEnabled: False | "
                                    "errorMsg: \"java.io.IOException: Google Play services not available\"")
                  .size(),
              1u);
}

TEST_F(NativeConsentManagerTest, WithoutAPromptAListenerIsCalledAtOnceAndNotKept) {
    Start();
    int calls = 0;
    NativeConsentManager::AddAuthorizationStatusChangedListener(
        NativeConsentManager::StatusListener("Counted", [&](AuthorizationStatus status) {
            EXPECT_EQ(status, AuthorizationStatus::Authorized);
            ++calls;
        }));
    EXPECT_EQ(calls, 1);
    NativeConsentManager::InvokeAuthorizationStatusChanged(AuthorizationStatus::Authorized);
    EXPECT_EQ(calls, 1);
}

class PlaceholderConsentTest : public NativeConsentManagerTest {
protected:
    PlaceholderConsentTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(PlaceholderConsentTest, OffTheDeviceTheIdIsDefault) {
    Start();
    EXPECT_EQ(PrivacyManager::GetIDFA(), "default");
}

}  // namespace
}  // namespace SdkTests
