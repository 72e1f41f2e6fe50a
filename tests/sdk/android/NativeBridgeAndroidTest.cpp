/*
 * Checks the thin layer through which the SDK calls Java on Android. Each test makes a call
 * through the bridge and looks at what arrived on the Java side or at the kind of value that came
 * back. The bridge does not turn Java errors into default values: a missing class or a wrong
 * return type reaches the caller as an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <variant>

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
    // This settings action opens the page of one app, which the data names as a package URI.
    // Without the data Android would not know which app to show.
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intent.data, "package:com.spyglade.game");
}

TEST_F(NativeBridgeAndroidTest, AJavaFailureReachesTheCaller) {
    EXPECT_FALSE(NativeBridgeAndroid::CurrentActivity().IsNull());
    EXPECT_THROW(NativeBridgeAndroid::CallStaticMethod("com.example.Missing", "call"), Platform::AndroidJavaException);
}

TEST_F(NativeBridgeAndroidTest, EachTypedStaticCallGivesItsKindAndAnotherKindIsAJavaError) {
    const Platform::AndroidJavaObject resolver =
        NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>("getContentResolver");
    // The last argument is the default for a setting that does not exist. It is 0, so the answer 1
    // must have been read from the device.
    EXPECT_EQ(NativeBridgeAndroid::CallStaticMethod<std::int32_t>("android.provider.Settings$System", "getInt", resolver,
                                                                  "accelerometer_rotation", 0),
              1);
    EXPECT_GT(NativeBridgeAndroid::CallStaticMethod<std::int64_t>("com.ostrel.nativefilemanager.NativeFileManager",
                                                                  "getAppSize", NativeBridgeAndroid::Context()),
              0);
    // A null object is a valid answer here and must come back as a null wrapper without an
    // exception.
    EXPECT_TRUE(NativeBridgeAndroid::CallStaticMethod<Platform::AndroidJavaObject>(
                    "com.velmo.corelib.CoreLib", "GetAllIntentExtras", NativeBridgeAndroid::CurrentActivity())
                    .IsNull());
    NativeBridgeAndroid::CallStaticMethod("com.velmo.musicchecker.MusicChecker", "init",
                                          NativeBridgeAndroid::CurrentActivity());
    EXPECT_FALSE(NativeBridgeAndroid::CallStaticMethod<bool>("com.velmo.musicchecker.MusicChecker", "isOtherMusicPlaying"));
    // Asked for as a JavaValue, the answer keeps the kind that Java returned, so a caller can look
    // at the type afterwards.
    EXPECT_TRUE(std::holds_alternative<bool>(NativeBridgeAndroid::CallStaticMethod<Platform::JavaValue>(
        "com.velmo.musicchecker.MusicChecker", "isOtherMusicPlaying")));
    // In JNI the return type is part of a method's signature, so asking getInt for a 64-bit value
    // looks for a method that does not exist. The result is not widened from int.
    EXPECT_THROW(NativeBridgeAndroid::CallStaticMethod<std::int64_t>("android.provider.Settings$System", "getInt", resolver,
                                                                     "accelerometer_rotation", 0),
                 Platform::AndroidJavaException)
        << "an int asked for as a long";
    // The addresses are compared, not the contents: both calls must give a reference to the same
    // stored object.
    EXPECT_EQ(&NativeBridgeAndroid::Context(), &NativeBridgeAndroid::Context()) << "read once";
}

}  // namespace
}  // namespace SdkTests
