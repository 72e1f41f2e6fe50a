/*
 * Checks the facts that NativeData reports about the device, the app and its storage, mainly
 * against a simulated Android device. A test edits `device` or `screen`, restarts the engine so
 * that the options are built anew, and compares the answers and, for some reads, the log lines.
 * Some answers are kept for the process, so Reboot also resets the device bridge, while a plain
 * RestartEngine is used to show what is kept and what is asked again. Update checks answer through
 * the main thread and need Settle before their result can be read. The last test covers the
 * placeholder used on a desktop platform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/JavaReference.h"
#include "platform/android/JavaThread.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "sdk/SdkTest.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/NativeDataAndroid.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Store;
using Velmo::Ostrel::Core::Internal::NativeDataAndroid;
using Velmo::Ostrel::Tools::NativeData;

// A simulated Android device whose profile and screen each test sets before it restarts the engine.
class NativeDataTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        options.device = device;
        options.screen = screen;
        return options;
    }
    // A new process on the device as it is now set.
    void Reboot() {
        // The bridge is reset first so that answers kept from the old device do not survive. The
        // dispatcher is started again on the new engine because later answers are delivered
        // through it.
        ResetDeviceBridge();
        RestartEngine();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    }
    // The Java side's answers, through the main thread.
    void Settle() {
        // Each round waits until the Java thread is idle and then runs a frame, in which the main
        // thread can take up the answer. Several rounds cover an answer that sets off further
        // work. A failed ASSERT leaves just this function, not the test that called it.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Platform::JavaThread::WaitIdle());
            RunFrames(1);
        }
    }
    // Counts the console entries whose first line is the given text, which lets the tests demand
    // that a line was logged exactly once.
    std::size_t Lines(std::string_view firstLine) const { return console.WithFirstLine(firstLine).size(); }

    Platform::DeviceProfile device;
    Platform::ScreenSettings screen;
};

// The first half reads the untouched profile, the second a profile with each fact changed. Font
// and display size are steps around the normal size 0: a font scale of 1.3 gives 1, and a density
// below the device's own gives -1. A launch without extras yields no value rather than an empty
// map.
TEST_F(NativeDataTest, AppAndDisplayFactsComeFromTheDeviceOnAndroid) {
    EXPECT_EQ(NativeData::VersionCode(), "1");
    EXPECT_EQ(NativeData::StoreURL(), "https://play.google.com/store/apps/details?id=com.spyglade.game");
    EXPECT_FALSE(NativeData::IsRunningOnMac());
    EXPECT_FALSE(NativeData::IsDarkModeOn());
    EXPECT_FALSE(NativeData::IsMusicPlaying());
    EXPECT_EQ(NativeData::FontSize(), 0);
    EXPECT_EQ(NativeData::DisplaySize(), 0);
    EXPECT_EQ(NativeData::ScreenSize(), (Platform::Vector2Int{1080, 1920}));
    EXPECT_EQ(NativeData::SubstitutePrefsFileSize(), 0);
    EXPECT_EQ(NativeData::SubstitutePrefsCount(), 0);
    EXPECT_FALSE(NativeData::IntentData().has_value()) << "a launch without extras";

    device.versionCode = 47;
    device.nightMode = true;
    device.otherMusicPlaying = true;
    device.fontScale = 1.3f;
    device.densityDpi = 400;  // the display-size setting made things smaller than the device's own
    device.intentExtras = std::map<std::string, std::string>{{"campaign", "spring"}, {"quickAction", "play"}};
    Reboot();
    EXPECT_EQ(NativeData::VersionCode(), "47");
    EXPECT_TRUE(NativeData::IsDarkModeOn());
    EXPECT_TRUE(NativeData::IsMusicPlaying());
    EXPECT_EQ(NativeData::FontSize(), 1);
    EXPECT_EQ(NativeData::DisplaySize(), -1);
    EXPECT_EQ(NativeData::IntentData(),
              (std::optional<std::map<std::string, std::string>>{{{"campaign", "spring"}, {"quickAction", "play"}}}));
}

// The level is cut down, not rounded: 7 of 15 is 46.67 and gives 46. A maximum of 0 gives level 0
// instead of a division by zero. Level 0 also counts as muted.
TEST_F(NativeDataTest, TheSoundLevelIsTheMusicVolumeInHundredths) {
    struct Case {
        int volume, maximum, level;
        bool muted;
    };
    for (const Case c : {Case{7, 15, 46, false}, Case{0, 15, 0, true}, Case{15, 15, 100, false}, Case{3, 0, 0, true}}) {
        device.musicVolume = c.volume;
        device.musicMaxVolume = c.maximum;
        Reboot();
        EXPECT_EQ(NativeData::SoundLevel(), c.level) << c.volume << " of " << c.maximum;
        EXPECT_EQ(NativeData::IsMuted(), c.muted) << c.volume << " of " << c.maximum;
    }
}

// The diagonal in inches comes from the pixels and the density: 1080 by 1920 at 440 is 2203 / 440
// = 5.0, and 1600 by 2560 at 320 is 3019 / 320 = 9.4. A long screen of 8 inches at 2.1 : 1 is no
// tablet by itself, but the model name can make it one. The name also helps at 6.5 inches but not
// at 5. "Tab" needs a blank before it, "MatePad" matches in any case, and a density of 0 gives no
// tablet.
TEST_F(NativeDataTest, TheTabletRuleWeighsTheDiagonalTheSidesAndTheModelName) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        const char* model;
        bool tablet;
    };
    const Case cases[] = {
        {"a phone of 5 inches", 1080, 1920, 440, "Spyglade SP-1", false},
        {"the tablet profile, 9.4 inches", 1600, 2560, 320, "Spyglade Tab T-1", true},
        {"8 inches at 2.1 : 1", 1080, 2268, 313.4f, "Spyglade Long", false},
        {"8 inches at 2.1 : 1 with a pad", 1080, 2268, 313.4f, "Spyglade Pad", true},
        {"6.5 inches with Tab after a blank", 1080, 2340, 396.4f, "Galaxy Tab A", true},
        {"6.5 inches with MatePad", 1080, 2340, 396.4f, "Huawei MATEPAD T", true},
        {"6.5 inches, Tab without a blank", 1080, 2340, 396.4f, "Spyglade-Tab", false},
        {"5 inches with Tab", 1080, 1920, 440, "Spyglade Tab", false},
        {"a device that tells no density", 1080, 1920, 0, "Spyglade Tab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativeDataAndroid::IsTabletScreen(c.width, c.height, c.dpi, c.dpi, c.model), c.tablet) << c.name;

    EXPECT_FALSE(NativeData::IsTablet());
    screen = {1600, 2560, 320, {}};
    // The density is set on the device too, since the rule reads it from the display's metrics and
    // not from the engine's screen settings.
    device.xdpi = device.ydpi = 320;
    device.model = "Spyglade Tab T-1";
    // A restart alone keeps the earlier answer; the Reboot below also resets the bridge, and then
    // the new screen is seen.
    RestartEngine();
    EXPECT_FALSE(NativeData::IsTablet()) << "kept once read, for the process";
    Reboot();
    EXPECT_TRUE(NativeData::IsTablet()) << "read through the display's metrics";
}

TEST_F(NativeDataTest, TheInstallerComesFromTheInstallSourceOrOnOlderSystemsTheInstallerCall) {
    EXPECT_EQ(NativeData::InstallerPackageName(), "com.android.vending");
    EXPECT_EQ(NativeData::InstallSource(), Store::PlayStore);
    EXPECT_GE(console.WithFirstLine("Initiating package name: com.android.vending").size(), 2u);

    // Android offers the install source from API level 30, so 29 has to take the older installer
    // call. The different log line shows which of the two ways was used.
    device.apiLevel = 29;
    device.installerPackageName = "com.amazon.venezia";
    Reboot();
    console.Clear();
    EXPECT_EQ(NativeData::InstallerPackageName(), "com.amazon.venezia");
    EXPECT_EQ(console.WithFirstLine("Installer package name: com.amazon.venezia").size(), 1u);

    device.apiLevel = 33;
    device.installerPackageName = "";
    Reboot();
    EXPECT_EQ(NativeData::InstallerPackageName(), "") << "side-loaded";
    EXPECT_EQ(NativeData::InstallSource(), Store::Unknown);
    device.installerPackageName = "com.example.sideloader";
    // Restarted without resetting the bridge: the new name still appears because an empty answer
    // is not kept.
    RestartEngine();
    EXPECT_EQ(NativeData::InstallerPackageName(), "com.example.sideloader") << "an empty name is asked for again";
    EXPECT_EQ(NativeData::InstallSource(), Store::Unknown);
}

// Package names are compared whole: "com.android.vending.beta" begins like a known installer and
// still belongs to no store.
TEST_F(NativeDataTest, EveryKnownInstallerIsItsStore) {
    struct Case {
        const char* installer;
        Store store;
    };
    const Case cases[] = {
        {"com.android.vending", Store::PlayStore},  {"com.amazon.venezia", Store::Amazon},
        {"com.sec.android.app.samsungapps", Store::Samsung}, {"com.huawei.appmarket", Store::Huawei},
        {"com.xiaomi.mipicks", Store::Xiaomi},        {"com.heytap.store", Store::Oppo},
        {"com.android.vending.beta", Store::Unknown}, {"", Store::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(NativeDataAndroid::StoreOfInstaller(c.installer), c.store) << c.installer;
}

// Availability 2 means an update is there, 1 that there is none; both count as a successful check.
// A failed check answers false even if the availability is 2, so the callback is called once in
// each case.
TEST_F(NativeDataTest, TheUpdateCheckAnswersOnTheMainThreadWithItsLogLines) {
    struct Case {
        int availability;
        const char* failure;
        bool available;
        const char* line;
    };
    const Case cases[] = {
        {2, "", true, "OSTREL/DATA: Update check successful"},
        {1, "", false, "OSTREL/DATA: Update check successful"},
        {2, "the store is missing", false, "OSTREL/DATA: Update check failed"},
    };
    for (const Case& c : cases) {
        device.updateAvailability = c.availability;
        device.updateCheckFailure = c.failure;
        Reboot();
        // Clears what the restart logged, so that the count below covers this check alone.
        console.Clear();
        std::vector<bool> answers;
        NativeData::GetIsUpdateAvailableAsync({"Answer", [&](bool available) { answers.push_back(available); }});
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        // The callback refers to the local `answers`, so it has to run before this round of the
        // loop ends.
        Settle();
        EXPECT_EQ(answers, std::vector<bool>{c.available}) << c.availability << " " << c.failure;
        EXPECT_EQ(Lines(c.line), 1u) << c.line;
    }
}

TEST_F(NativeDataTest, TheSafeAreaLeavesOutTheCutoutFromAPILevel28) {
    // On a screen 1920 high this leaves 40 at one end and 1920 - 40 - 1780 = 100 at the other,
    // where the cutout is. Turned to the left, the 100 lies before the area and the 40 after it,
    // which gives x = 100 and a width of 1780.
    screen.safeArea = {0, 40, 1080, 1780};
    Reboot();
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Rect{0, 40, 1080, 1780}));
    Platform::Input::SetDeviceOrientation(Platform::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Rect{100, 0, 1780, 1080})) << "read anew: the cutout turned with the device";
    // Turned back because the cases below expect the portrait size of 1080 by 1920.
    Platform::Input::SetDeviceOrientation(Platform::DeviceOrientation::Portrait);

    // The cutout is still set in `screen`, but below API level 28 it cannot be asked for, so the
    // whole screen is returned.
    device.apiLevel = 27;
    Reboot();
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Rect{0, 0, 1080, 1920}));

    device.apiLevel = 33;
    // An empty area stands for a display without a cutout: the whole screen is returned and the
    // missing cutout is logged.
    screen.safeArea = {};
    Reboot();
    console.Clear();
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(console.WithFirstLine("Display cutout is null").size(), 1u);
}

TEST_F(NativeDataTest, EveryJavaReferenceOfTheReadsIsReleased) {
    screen.safeArea = {0, 40, 1080, 1780};
    Reboot();
    // These reads come before the count so that references kept for the whole process are already
    // in it and are not taken for leaks.
    NativeData::VersionCode();  // the activity and the context are kept for the process
    NativeData::TCString();
    const int live = Platform::JavaReferenceCount::Live();
    // A reference left behind by one read would raise the count by 20 over the loop. The safe area
    // is set above so that the path through the cutout is covered as well.
    for (int i = 0; i < 20; ++i) {
        NativeData::SafeArea();
        NativeData::SoundLevel();
        NativeData::DisplaySize();
        NativeData::IsDarkModeOn();
        NativeData::IntentData();
        NativeData::InstallSource();
        NativeData::AppSize();
    }
    EXPECT_EQ(Platform::JavaReferenceCount::Live(), live);
}

TEST_F(NativeDataTest, StorageSizesComeFromTheFileManagerOrAreZeroWithTheirErrorLines) {
    EXPECT_GT(NativeData::AppSize(), 0);
    EXPECT_GE(NativeData::DataSize(), 0);
    EXPECT_EQ(NativeData::CacheSize(), 0);

    device.fileManagerFailure = "storage unmounted";
    Reboot();
    // One loop runs all the storage queries; PrefsCount is wrapped to turn its count into a float
    // like the others.
    const std::vector<std::pair<std::function<float()>, std::string>> queries{
        {&NativeData::PrefsFileSize, "Failed to get Prefs file size: "},
        {&NativeData::AllPrefsFileSize, "Failed to get all Prefs file size: "},
        {[] { return static_cast<float>(NativeData::PrefsCount()); }, "Failed to get Prefs count: "},
        {&NativeData::AppSize, "Failed to get app size: "},
        {&NativeData::DataSize, "Failed to get data size: "},
        {&NativeData::CacheSize, "Failed to get cache size: "},
    };
    for (const auto& [query, message] : queries) {
        // Zero is also a normal answer, as the empty cache showed above, so the log line with the
        // Java exception is what tells a failure from it.
        EXPECT_EQ(query(), 0) << message;
        EXPECT_EQ(Lines("OSTREL/DATA: " + message + "java.io.IOException: storage unmounted"), 1u) << message;
    }
}

TEST_F(NativeDataTest, ConsentStringsAreKeptOnceTheyAreNotEmpty) {
    // Writes the consent string into the app's default preferences through the Java calls, where
    // NativeData reads it. `commit` writes before it returns, so the next read can already find
    // the value.
    auto store = [](const std::string& tc) {
        Platform::AndroidJavaClass(Platform::AndroidPreferenceManager::ClassName)
            .CallStatic<Platform::AndroidJavaObject>("getDefaultSharedPreferences",
                                                     Velmo::Ostrel::Android::NativeBridgeAndroid::Context())
            .Call<Platform::AndroidJavaObject>("edit")
            .Call<Platform::AndroidJavaObject>("putString", "IABTCF_TCString", tc)
            .Call<bool>("commit");
    };
    EXPECT_EQ(NativeData::TCString(), "");
    store("CQ1");
    EXPECT_EQ(NativeData::TCString(), "CQ1") << "empty at first, filled later";
    store("CQ2");
    EXPECT_EQ(NativeData::TCString(), "CQ1") << "once not empty, later changes are not seen";
    // This string was never stored, so it is still empty: keeping the one consent string does not
    // touch the other.
    EXPECT_EQ(NativeData::PurposeConsents(), "");
}

class DesktopNativeDataTest : public SdkTest {
protected:
    // The platform has to be set before SetUp starts the engine, hence the constructor.
    DesktopNativeDataTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopNativeDataTest, ThePlaceholderGivesTheEnginesFactsAndNeutralAnswers) {
    // Set directly on the engine's screen, because the placeholder passes that area on unchanged.
    Platform::Screen::SetSafeArea({0, 10, 1080, 1900});
    EXPECT_EQ(NativeData::VersionCode(), Platform::Application::BuildGUID());
    EXPECT_EQ(NativeData::StoreURL(), "market://details?id=com.spyglade.game");
    EXPECT_FALSE(NativeData::IsTablet());
    EXPECT_EQ(NativeData::FontSize(), -1);
    EXPECT_EQ(NativeData::DisplaySize(), -1);
    EXPECT_EQ(NativeData::InstallSource(), Store::PlayStore) << "the build's store";
    EXPECT_EQ(NativeData::InstallerPackageName(), "");
    EXPECT_EQ(NativeData::SafeArea(), (Platform::Rect{0, 10, 1080, 1900}));
    EXPECT_EQ(NativeData::SoundLevel(), 0);
    EXPECT_FALSE(NativeData::IsMuted());
    EXPECT_EQ(NativeData::AppSize(), 0);
    EXPECT_FALSE(NativeData::IntentData().has_value());
    std::vector<bool> answers;
    // No Settle is needed: the placeholder calls back with false inside the call, unlike the
    // Android service, which never does.
    NativeData::GetIsUpdateAvailableAsync({"Answer", [&](bool available) { answers.push_back(available); }});
    EXPECT_EQ(answers, std::vector<bool>{false}) << "at once";
}

}  // namespace
}  // namespace SdkTests
