// The device's installed packages and what it shows for the intents it starts: store pages, share
// sheets, mails, and starts no installed app takes.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Application.h"
#include "platform/app/DeviceScript.h"
#include "support/JavaError.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::AndroidPackageManager;
using Testing::JavaError;

// Starts intents through the current activity, then reads what the device showed from the
// JSON-lines files in its data folder. A test proves that something was or was not shown by the
// number of lines.
class PackagesAndIntentsTest : public Testing::PlatformTest {
protected:
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    // Reopens the file on each call, so a later call sees lines added in between. A missing file
    // gives an empty vector, while a line that is not JSON throws out of parse and fails the test.
    static std::vector<nlohmann::json> Lines(const char* file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(Platform::AndroidDevice::DataFile(file));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static AndroidJavaObject Intent(const std::string& action) { return AndroidJavaObject("android.content.Intent", action); }
};

TEST_F(PackagesAndIntentsTest, ScriptLinesInstallAndRemovePackagesThePackageManagerSees) {
    AndroidJavaObject manager = Activity().Call<AndroidJavaObject>("getPackageManager");
    // getPackageInfo reports an absent package by throwing, which is turned into false here. The
    // text is checked as well, since otherwise an unrelated Java failure would pass for "not
    // installed".
    const auto installed = [&](const std::string& name) {
        try {
            manager.Call<AndroidJavaObject>("getPackageInfo", name, 0);
            return true;
        } catch (const Platform::AndroidJavaException& error) {
            EXPECT_NE(std::string(error.what()).find("NameNotFoundException"), std::string::npos) << error.what();
            return false;
        }
    };
    EXPECT_TRUE(installed("com.android.vending"));
    EXPECT_FALSE(installed("com.other.app"));
    // Both lines are parsed together but fall due separately: ApplyDue at 0 reaches the install,
    // and ApplyDue at 1 reaches the removal.
    Platform::DeviceScript script =
        Platform::DeviceScript::Parse("at 0 package install com.other.app\nat 1 package remove com.android.vending\n", "s");
    script.ApplyDue(Engine(), 0);
    EXPECT_TRUE(installed("com.other.app"));
    script.ApplyDue(Engine(), 1);
    EXPECT_FALSE(installed("com.android.vending"));
    // An unknown verb and a missing package name are both refused by Parse itself, before anything
    // could be applied to the device.
    EXPECT_THROW(Platform::DeviceScript::Parse("at 0 package update x\n", "s"), Platform::DeviceScriptError);
    EXPECT_THROW(Platform::DeviceScript::Parse("at 0 package install\n", "s"), Platform::DeviceScriptError);
}

TEST_F(PackagesAndIntentsTest, AStartNoInstalledAppTakesThrowsActivityNotFoundAndIsStillRecorded) {
    AndroidJavaObject store = Intent("android.intent.action.VIEW");
    store.Call<AndroidJavaObject>("setPackage", std::string("com.android.vending"));
    store.Call<AndroidJavaObject>("setData", AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>(
                                                 "parse", std::string("market://details?id=a.b")));
    Activity().Call("startActivity", store);
    // ASSERT stops the test here when no line was written, because the next line indexes element
    // 0.
    ASSERT_EQ(Lines("store.jsonl").size(), 1u);
    EXPECT_EQ(Lines("store.jsonl")[0]["address"], "market://details?id=a.b");

    AndroidPackageManager::Remove("com.android.vending");
    // The same intent object went through above. The one thing changed since is the removed
    // package, so the exception has to come from that.
    EXPECT_NE(JavaError([&] { Activity().Call("startActivity", store); }).find("ActivityNotFoundException"),
              std::string::npos);
    AndroidJavaObject other = Intent("android.intent.action.VIEW");
    other.Call<AndroidJavaObject>("setPackage", std::string("com.not.here"));
    EXPECT_NE(JavaError([&] { Activity().Call("startActivity", other); }).find("ActivityNotFoundException"),
              std::string::npos);
    // One start that opened the store and two that threw make 1 + 2 = 3 recorded starts, whereas
    // store.jsonl below still has the single page that was really shown.
    EXPECT_EQ(Platform::ActivityStarts::Started().size(), 3u) << "every start is recorded";
    EXPECT_EQ(Lines("store.jsonl").size(), 1u);
}

TEST_F(PackagesAndIntentsTest, AChooserShowsTheShareSheetWithItsGrants) {
    const AndroidJavaClass intents("android.content.Intent");
    AndroidJavaObject send = Intent(intents.GetStatic<std::string>("ACTION_SEND"));
    send.Call<AndroidJavaObject>("setType", std::string("image/png"));
    // The stream extra is a Uri object, not a string; the record is expected to hold its text
    // form.
    send.Call<AndroidJavaObject>("putExtra", intents.GetStatic<std::string>("EXTRA_STREAM"),
                                 AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>(
                                     "parse", std::string("content://g/1")));
    // The two flags are separate bits joined into one int, and they come back in the record as two
    // booleans under "grants".
    send.Call<AndroidJavaObject>("addFlags", intents.GetStatic<std::int32_t>("FLAG_GRANT_READ_URI_PERMISSION") |
                                                 intents.GetStatic<std::int32_t>("FLAG_GRANT_WRITE_URI_PERMISSION"));
    // The started intent is the chooser, not send. The record must therefore combine the chooser's
    // title with the type, stream and grants of the intent wrapped inside it.
    Activity().Call("startActivity", intents.CallStatic<AndroidJavaObject>("createChooser", send, std::string("Pick")));
    const std::vector<nlohmann::json> shares = Lines("shares.jsonl");
    ASSERT_EQ(shares.size(), 1u);
    // The whole object is compared, so an extra key in the record would fail too. Nested pairs
    // that begin with a string become a JSON object, which makes "grants" an object and not an
    // array.
    EXPECT_EQ(shares[0], (nlohmann::json{{"type", "image/png"},
                                         {"stream", "content://g/1"},
                                         {"title", "Pick"},
                                         {"grants", {{"read", true}, {"write", true}}}}));
}

TEST_F(PackagesAndIntentsTest, AMailLinkOpensTheComposerWithItsDecodedParts) {
    // Escapes are decoded after the query is split: %26 becomes an ampersand inside the body and
    // does not start another field. %40 gives @, %20 a space and %0A a newline, while the + in
    // "Line+2" should not be decoded as a space.
    Platform::Application::OpenURL("mailto:a%40b.example?subject=Hi%20there&body=Line%201%0ALine+2%26x");
    const std::vector<nlohmann::json> mails = Lines("mails.jsonl");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0], (nlohmann::json{{"to", "a@b.example"}, {"subject", "Hi there"}, {"body", "Line 1\nLine 2&x"}}));
}

}  // namespace
