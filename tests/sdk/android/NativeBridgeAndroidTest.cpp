#include <gtest/gtest.h>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidJavaException.h"
#include "sdk/SdkTest.h"
#include "sdk/android/NativeBridgeAndroid.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Android::NativeBridgeAndroid;

class NativeBridgeAndroidTest : public SdkTest {};

TEST_F(NativeBridgeAndroidTest, OpenSettingsStartsThisAppsSettingsPage) {
    NativeBridgeAndroid::OpenSettings();
    ASSERT_EQ(Platform::ActivityStarts::Started().size(), 1u);
    const Platform::Intent intent = Platform::ActivityStarts::Started()[0];
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intent.data, "package:com.spyglade.game");
}

TEST_F(NativeBridgeAndroidTest, AJavaFailureReachesTheCaller) {
    EXPECT_FALSE(NativeBridgeAndroid::CurrentActivity().IsNull());
    EXPECT_THROW(NativeBridgeAndroid::CallStaticMethod("com.example.Missing", "call"), Platform::AndroidJavaException);
}

}  // namespace
}  // namespace SdkTests
