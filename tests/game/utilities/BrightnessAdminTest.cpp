// The game window's brightness through the device's Java side: the start-up raise of a dim
// screen, the player's choice, the value read back after a set, and failures of the bridge.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/StoredValuesTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/utilities/BrightnessAdmin.h"
#include "game/utilities/BrightnessHandler.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/AndroidWindow.h"

namespace {

using Platform::AndroidSettings;
using Platform::AndroidWindow;
using ZuvodoRazidav::Utilities::BrightnessAdmin;
using ZuvodoRazidav::Utilities::BrightnessHandler;

// Data() dereferences the game's handler unchecked, so a handler has to be in place before a test
// calls it. SetUp therefore makes one after the base is ready.
class BrightnessAdminTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
    }
    // The window's attribute once the posted changes have run.
    static float Window() {
        // Window changes are posted to the UI thread, so a read without this wait could still see
        // the old value. A result of -1 means that no brightness was set on the window.
        EXPECT_TRUE(Platform::AndroidUiThread::WaitIdle());
        return AndroidWindow::ScreenBrightness();
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *ZuvodoRazidav::Main::Game::PersistentDataHandler(); }
};

TEST_F(BrightnessAdminTest, StartUpRaisesADimScreenToTheNextStep) {
    struct Case {
        int system;
        float window;  // -1: left alone
    };
    // The steps are 0.25 and 0.75 of full brightness, with 255 as full. 25 is 0.098 and goes to
    // 0.25; 64 is 0.251, just past the first step, and goes to 0.75; 191 is 0.749 and is still
    // raised; 192 is 0.753 and is left alone.
    const Case cases[] = {{0, 0.25f}, {25, 0.25f}, {64, 0.75f}, {128, 0.75f}, {191, 0.75f},
                          {192, -1}, {204, -1}, {255, -1}, {300, -1}};
    for (const Case& c : cases) {
        // Both the window and the admin are reset in each round, since a value set in one row
        // would otherwise be read back in the next.
        AndroidWindow::Reset();
        BrightnessAdmin::ResetForTests();
        AndroidSettings::SetScreenBrightness(c.system);
        BrightnessAdmin::Initialize();
        EXPECT_EQ(Window(), c.window) << c.system;
    }
    EXPECT_FLOAT_EQ(BrightnessAdmin::GetBrightness(), 300 / 255.0f) << "a value above 255 reads as more than 1";
}

TEST_F(BrightnessAdminTest, AStoredChoiceKeepsStartUpAwayAndTheSliderStoresAndSets) {
    // 50 of 255 is 0.196, which start-up would raise to 0.25 if the stored choice did not hold it
    // back.
    AndroidSettings::SetScreenBrightness(50);
    Data().UserHasSetBrightness.SetValue(true);
    BrightnessAdmin::Initialize();
    EXPECT_EQ(Window(), -1.0f);
    // A missing file proves more than the -1 above, which would also be read if -1 had been set
    // explicitly.
    EXPECT_FALSE(std::ifstream(AndroidWindow::CallsFilePath())) << "no window change recorded";

    // Cleared first, so that the true checked below can come just from the user's set.
    Data().UserHasSetBrightness.SetValue(false);
    BrightnessAdmin::SetBrightnessFromUser(0.4f);
    EXPECT_TRUE(Data().UserHasSetBrightness.Value());
    EXPECT_EQ(Window(), 0.4f);
}

TEST_F(BrightnessAdminTest, AfterASetTheWindowsValueIsReadBackNotTheSystems) {
    // 51 of 255 is exactly 0.2, below the first step, so Initialize raises it to 0.25.
    AndroidSettings::SetScreenBrightness(51);
    EXPECT_FLOAT_EQ(BrightnessAdmin::GetBrightness(), 0.2f) << "the system's before any set";
    BrightnessAdmin::Initialize();
    EXPECT_FLOAT_EQ(BrightnessAdmin::GetBrightness(), 0.25f);
    BrightnessAdmin::SetBrightness(0.9f);
    EXPECT_FLOAT_EQ(BrightnessAdmin::GetBrightness(), 0.9f) << "at once, before the UI thread ran";
    // Window() waits for the UI thread, so this check has to follow the immediate one above;
    // swapped, that one would prove nothing about timing.
    EXPECT_EQ(Window(), 0.9f);
    EXPECT_EQ(AndroidSettings::GetInt(AndroidSettings::ScreenBrightnessName, 0), 51) << "the system setting stays";
}

TEST_F(BrightnessAdminTest, TheOlderHandlerRaisesTooButAlwaysReadsTheSystem) {
    // 100 of 255 is 0.39, so the window goes to 0.75 while the handler's read still gives 0.39.
    AndroidSettings::SetScreenBrightness(100);
    Data().UserHasSetBrightness.SetValue(true);
    BrightnessHandler::Initialize();
    EXPECT_EQ(Window(), 0.75f) << "it does not look at the stored choice";
    EXPECT_FLOAT_EQ(BrightnessHandler::GetBrightness(), 100 / 255.0f);
}

// The same fixture with the engine told it runs on Linux, where calls to the Java side fail.
class BrightnessOffAndroidTest : public BrightnessAdminTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = BrightnessAdminTest::MakeOptions();
        options.platform = Platform::RuntimePlatform::LinuxPlayer;
        return options;
    }
};

// A failed read counts as full brightness, which is above both steps, so Initialize finds nothing
// to raise although the setting of 10 is dim. That gives two read errors, one from the direct call
// and one from Initialize, but a single set error from SetBrightness.
TEST_F(BrightnessOffAndroidTest, AFailedBridgeIsLoggedReadsFullAndStartUpChangesNothing) {
    AndroidSettings::SetScreenBrightness(10);
    EXPECT_EQ(BrightnessAdmin::GetBrightness(), 1.0f);
    BrightnessAdmin::Initialize();
    BrightnessAdmin::SetBrightness(0.5f);
    EXPECT_EQ(Window(), -1.0f);
    EXPECT_EQ(ErrorsContaining("Failed to get brightness"), 2u);
    EXPECT_EQ(ErrorsContaining("Failed to set brightness"), 1u);
}

}  // namespace
