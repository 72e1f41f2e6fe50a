#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidIntent.h"
#include "platform/android/PlayerActivity.h"
#include "platform/android/PreciseLocalePlugin.h"
#include "platform/app/Application.h"
#include "support/ConsoleCapture.h"
#include "support/JavaError.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Platform::ActivityStarts;
using Platform::AndroidIntent;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::Intent;
using Testing::JavaError;

// A device whose profile each test may change before it restarts the engine.
class DeviceServicesTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device = device;
        return options;
    }
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    static std::vector<json> IntentLines() {
        std::vector<json> lines;
        std::ifstream in(ActivityStarts::IntentsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    Platform::DeviceProfile device;
    Testing::ConsoleCapture console;
};

TEST_F(DeviceServicesTest, TheAdvertisingIdClientAnswersAsTheProfileSays) {
    struct Case {
        const char* name;
        bool limited;
        const char* failure;
        const char* id;  // what getId gives
    };
    const Platform::DeviceProfile defaults;
    const Case cases[] = {
        {"the default: not limited, a stable id", false, "", defaults.advertisingId.c_str()},
        {"limited", true, "", "00000000-0000-0000-0000-000000000000"},
        {"a failure", false, "Google Play services are missing", nullptr},
    };
    for (const Case& c : cases) {
        device.limitAdTracking = c.limited;
        device.advertisingIdFailure = c.failure;
        RestartEngine();
        AndroidJavaClass client(Platform::AdvertisingIdClient::ClassName);
        if (!c.id) {
            EXPECT_EQ(JavaError([&] { client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", Activity()); }),
                      "java.io.IOException: Google Play services are missing")
                << c.name;
            continue;
        }
        AndroidJavaObject info = client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", Activity());
        EXPECT_EQ(info.Call<bool>("isLimitAdTrackingEnabled"), c.limited) << c.name;
        EXPECT_EQ(info.Call<std::string>("getId"), c.id) << c.name;
    }
    EXPECT_NE(JavaError([] {
                  AndroidJavaClass(Platform::AdvertisingIdClient::ClassName)
                      .CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", nullptr);
              }).find("NullPointerException"),
              std::string::npos);
}

TEST_F(DeviceServicesTest, TheLocalePluginGivesTheDeviceRegion) {
    AndroidJavaClass locale(Platform::PreciseLocalePlugin::ClassName);
    EXPECT_EQ(locale.CallStatic<std::string>("getRegion"), "DE");
    device.region = "US";
    RestartEngine();
    EXPECT_EQ(AndroidJavaClass(Platform::PreciseLocalePlugin::ClassName).CallStatic<std::string>("getRegion"), "US");
}

TEST_F(DeviceServicesTest, TheAppSettingsIntentIsRecordedAsTheActivityStartsIt) {
    // The steps that open the system settings page of this app.
    AndroidJavaObject activity = Activity();
    const std::string package = activity.Call<std::string>("getPackageName");
    AndroidJavaObject uri = AndroidJavaClass(AndroidIntent::UriClassName)
                                .CallStatic<AndroidJavaObject>("fromParts", "package", package, nullptr);
    AndroidJavaObject intent(AndroidIntent::ClassName, "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
    AndroidJavaObject same = intent.Call<AndroidJavaObject>("addCategory", "android.intent.category.DEFAULT");
    same.Call<AndroidJavaObject>("setFlags", AndroidIntent::FlagActivityNewTask);
    activity.Call("startActivity", intent);

    const Intent expected{"android.settings.APPLICATION_DETAILS_SETTINGS", "package:com.spyglade.game",
                          {"android.intent.category.DEFAULT"}, 0x10000000};
    EXPECT_EQ(ActivityStarts::Started(), std::vector<Intent>{expected}) << "the calls chain on the one intent";
    EXPECT_EQ(IntentLines(), std::vector<json>{json::parse(R"({"action": "android.settings.APPLICATION_DETAILS_SETTINGS",
        "data": "package:com.spyglade.game", "categories": ["android.intent.category.DEFAULT"], "flags": 268435456})")});
    EXPECT_EQ(intent.Call<std::string>("getDataString"), "package:com.spyglade.game");
}

TEST_F(DeviceServicesTest, OpeningAUrlStartsTheBrowserWithAViewIntent) {
    Platform::Application::OpenURL("https://example.com/privacy?lang=de");
    EXPECT_EQ(IntentLines(), std::vector<json>{json::parse(R"({"action": "android.intent.action.VIEW",
        "data": "https://example.com/privacy?lang=de", "categories": [], "flags": 0})")});
}

TEST_F(DeviceServicesTest, UrisFromPartsAreEncodedAsAndroidEncodesThem) {
    AndroidJavaClass uris(AndroidIntent::UriClassName);
    auto text = [&](const char* ssp, const char* fragment) {
        return uris.CallStatic<AndroidJavaObject>("fromParts", "s", ssp, fragment).Call<std::string>("toString");
    };
    EXPECT_EQ(text("a.b_c-d~e", nullptr), "s:a.b_c-d~e");
    EXPECT_EQ(text("a b#c/d", "x y"), "s:a%20b%23c%2Fd#x%20y");
    EXPECT_EQ(text("\xc3\xa9", nullptr), "s:%C3%A9");
    EXPECT_EQ(uris.CallStatic<AndroidJavaObject>("parse", "https://a/b c").Call<std::string>("toString"), "https://a/b c");
}

TEST_F(DeviceServicesTest, OnlyAnIntentStartsAnActivityAndARecordThatCannotBeWrittenIsReported) {
    EXPECT_NE(JavaError([] { Activity().Call("startActivity", nullptr); }).find("NullPointerException"),
              std::string::npos);
    EXPECT_NE(JavaError([] { Activity().Call("startActivity", Activity()); }).find("IllegalArgumentException"),
              std::string::npos);
    EXPECT_TRUE(ActivityStarts::Started().empty());

    fs::create_directories(ActivityStarts::IntentsFilePath());  // a folder where the file goes
    Platform::Application::OpenURL("https://example.com");
    EXPECT_EQ(ActivityStarts::Started().size(), 1u) << "the browser still opens";
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
}

}  // namespace
