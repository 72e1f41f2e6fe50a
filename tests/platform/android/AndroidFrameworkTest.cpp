/*
 * Checks the Java bridge's view of a simulated device: its display metrics, which classes can be
 * constructed, and the files packaged with the app. The fixture writes a small package into the
 * temporary folder and sets the device's values before the engine starts, and the tests read both
 * back through the activity, as an app would. Failures are compared as Java exception texts. A
 * second fixture runs the engine as a Linux player, where making a Java object is refused
 * altogether.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/SystemInfo.h"
#include "platform/object/Exceptions.h"
#include "support/JavaError.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaException;
using Platform::AndroidJavaObject;
using Platform::JavaReferenceCount;
using Platform::JavaStringArray;

// A device of 400 × 440 dpi whose package holds levels/one.txt, levels/two.txt and notes.txt.
class AndroidFrameworkTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device.model = "Tablet T-9";
        options.device.xdpi = 400;
        options.device.ydpi = 440;
        // The package is a subfolder of the temporary one, which leaves room for a file beside it
        // that must stay out of reach.
        options.readOnlyDataPath = TempDir() / "package";
        fs::create_directories(options.readOnlyDataPath / "levels");
        // Each file's content is its own path. "two" is written before "one", so the order in a
        // listing does not simply repeat the order of creation.
        for (const char* file : {"levels/two.txt", "levels/one.txt", "notes.txt"})
            std::ofstream(options.readOnlyDataPath / file) << file;
        std::ofstream(TempDir() / "secret.txt") << "not packaged";
        return options;
    }

    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
};

using Testing::JavaError;

TEST_F(AndroidFrameworkTest, TheDisplayFillsMetricsMadeByClassNameWithTheDevicesDensity) {
    // Taken before the block so the count after it can be compared. The block's end destroys the
    // local objects, which is what gives their references back.
    const int live = JavaReferenceCount::Live();
    {
        AndroidJavaObject metrics("android.util.DisplayMetrics");
        EXPECT_EQ(metrics.Get<float>("xdpi"), 0) << "a new metrics object is empty";
        AndroidJavaObject activity = Activity();
        AndroidJavaObject windowManager = activity.Call<AndroidJavaObject>("getWindowManager");
        AndroidJavaObject display = windowManager.Call<AndroidJavaObject>("getDefaultDisplay");
        // The display writes into the object passed to it and returns nothing, so the same metrics
        // object is read again afterwards.
        display.Call("getMetrics", metrics);
        EXPECT_EQ(metrics.Get<float>("xdpi"), 400);
        EXPECT_EQ(metrics.Get<float>("ydpi"), 440);
        // The options above set no size, so 1080 by 1920 comes from the base options.
        EXPECT_EQ(metrics.Get<std::int32_t>("widthPixels"), 1080);
        EXPECT_EQ(metrics.Get<std::int32_t>("heightPixels"), 1920);
        // An activity is a valid Java object but of the wrong class, so the call is refused.
        EXPECT_NE(JavaError([&] { display.Call("getMetrics", activity); }).find("IllegalArgumentException"),
                  std::string::npos);
    }
    EXPECT_EQ(JavaReferenceCount::Live(), live) << "every reference was released";
    EXPECT_EQ(Platform::SystemInfo::DeviceModel(), "Tablet T-9");
}

TEST_F(AndroidFrameworkTest, ObjectsAreMadeOnlyOfClassesThatHaveAConstructor) {
    EXPECT_EQ(JavaError([] { AndroidJavaObject("com.example.Missing"); }),
              "java.lang.ClassNotFoundException: com.example.Missing");
    // This class is known, as Activity() shows, but has no constructor to call. The error
    // therefore names the missing "<init>" and not a missing class.
    EXPECT_EQ(JavaError([] { AndroidJavaObject activity(Platform::PlayerActivity::ClassName); }),
              "java.lang.NoSuchMethodError: com.spyglade.platform.PlayerActivity.<init>");
    // The class can be made without arguments, as the test above does, but not with one.
    EXPECT_NE(JavaError([] { AndroidJavaObject("android.util.DisplayMetrics", 1); }).find("IllegalArgumentException"),
              std::string::npos);
}

TEST_F(AndroidFrameworkTest, TheAssetManagerOpensAndListsThePackagedFiles) {
    AndroidJavaObject assets = Activity().Call<AndroidJavaObject>("getAssets");
    AndroidJavaObject stream = assets.Call<AndroidJavaObject>("open", "levels/one.txt");
    stream.Call("close");
    // A listing holds the direct children's names only: the folder "levels" appears, the files in
    // it do not.
    EXPECT_EQ(assets.Call<JavaStringArray>("list", ""), (JavaStringArray{"levels", "notes.txt"}));
    EXPECT_EQ(assets.Call<JavaStringArray>("list", "levels"), (JavaStringArray{"one.txt", "two.txt"}));
    EXPECT_TRUE(assets.Call<JavaStringArray>("list", "notes.txt").empty()) << "a file holds nothing";
    EXPECT_TRUE(assets.Call<JavaStringArray>("list", "missing").empty());
    // A folder can be listed but not opened, and the error is the one for a missing file.
    EXPECT_EQ(JavaError([&] { assets.Call<AndroidJavaObject>("open", "levels"); }),
              "java.io.FileNotFoundException: levels");
}

TEST_F(AndroidFrameworkTest, NothingOutsideThePackageIsReached) {
    AndroidJavaObject assets = Activity().Call<AndroidJavaObject>("getAssets");
    // Both links lie inside the package and point out of it, one to a file and one to a whole
    // folder. A check of the path's text alone would let them pass.
    fs::create_symlink(TempDir() / "secret.txt", TempDir() / "package" / "link.txt");
    fs::create_symlink(TempDir(), TempDir() / "package" / "up");
    const std::string absolute = (TempDir() / "secret.txt").string();
    // For example "levels/../../secret.txt" goes down one folder and up two, which ends at the
    // file beside the package.
    for (const std::string& path : {std::string("../secret.txt"), absolute, std::string("levels/../../secret.txt"),
                                    std::string("link.txt"), std::string("up/secret.txt")}) {
        // The error is the same as for a file that does not exist, so it does not tell that
        // something is there.
        EXPECT_EQ(JavaError([&] { assets.Call<AndroidJavaObject>("open", path); }),
                  "java.io.FileNotFoundException: " + path);
        // Listing a file gives nothing in any case, so for the last path the linked folder "up" is
        // listed instead.
        EXPECT_TRUE(assets.Call<JavaStringArray>("list", path == "up/secret.txt" ? "up" : path).empty()) << path;
    }
}

class OffAndroidTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        // The platform is the one option changed, so the refusal below comes from it.
        options.platform = Platform::RuntimePlatform::LinuxPlayer;
        return options;
    }
};

TEST_F(OffAndroidTest, ThereIsNoJavaBridgeToMakeObjectsWith) {
    // This is the platform's own exception and not a Java one, since there is no Java side to
    // raise it.
    EXPECT_THROW(AndroidJavaObject("android.util.DisplayMetrics"), Platform::InvalidOperationException);
}

}  // namespace
