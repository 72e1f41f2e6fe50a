/*
 * Checks when Updater shows its update popup and what that popup does. The decision depends on the
 * stored app version, on whether this version has fetched the remote configuration, on two remote
 * values and on the store's answer. Tests set these up first and then call Updater::Init, which
 * decides at once if the fetch is already recorded and otherwise waits for the fetch callbacks.
 * Popup() is the common probe, where null means that nothing is shown. Preferences, overrides and
 * the last level are static state, so the fixture has to put them back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/app/Application.h"
#include "platform/android/JavaThread.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/ForceUpdatePanel.h"
#include "sdk/core/tools/Updater.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/RemoteConfigTest.h"

namespace SdkTests {
namespace {

// What this run's device was asked to open, from its record in the data folder.
std::vector<std::string> StartedData() {
    std::vector<std::string> data;
    std::ifstream in(Platform::ActivityStarts::IntentsFilePath());
    for (std::string line; std::getline(in, line);) data.push_back(nlohmann::json::parse(line)["data"]);
    return data;
}

using Platform::PlayerPrefs;
using Velmo::Ostrel::Tools::Updater;

// Remote values through the cache and the admin overrides, the fetch result announced by hand.
class UpdaterTest : public RemoteConfigTest {
protected:
    // The base fixture goes first, because the assets are copied into the folder of this run. They
    // must be in place before the DeveloperData instance is dropped, since the next use reads the
    // file again.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        for (const char* asset : {"ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json"})
            std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / asset, Resources() / asset,
                                       std::filesystem::copy_options::overwrite_existing);
        ReadDeveloperDataAnew();
        Load({});
        SetStatus(std::nullopt);
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    }
    // The settings asset as the test wrote it, not as an earlier engine read it.
    static void ReadDeveloperDataAnew() {
        using Velmo::Ostrel::Core::DeveloperData;
        // Destroyed immediately, not at the end of a frame, so that the very next Instance() call
        // builds a new object. References taken earlier are dangling afterwards.
        Platform::DestroyImmediate(const_cast<DeveloperData*>(&DeveloperData::Instance()));
    }
    // Creates the folder on each call, so callers can copy or write into it straight away; an
    // existing folder is left as it is.
    std::filesystem::path Resources() const {
        std::filesystem::create_directories(TempDir() / "readonly" / "Resources");
        return TempDir() / "readonly" / "Resources";
    }
    // Overrides and the last level would otherwise leak into the next test. Only the two keys used
    // here are erased, so a test that overrides another key must add it to this list. The largest
    // int puts the last level out of reach again after ReachTheLastLevel has set it to 1.
    void TearDown() override {
        for (const char* key : {Updater::FORCE_UPDATE_KEY, Updater::LAST_LEVEL_UPDATE_KEY})
            Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict.erase(key);
        Velmo::Ostrel::Core::UserData::SetLastLevel(std::numeric_limits<int>::max());
        SetStatus(std::nullopt);
        RemoteConfigTest::TearDown();
    }
    // `device` is copied when the options are made, so a test that changes it later must restart
    // the engine for the change to count.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = RemoteConfigTest::MakeOptions();
        options.device = device;
        return options;
    }
    // This version fetched the remote configuration before: decisions are made from the start.
    static void FetchedByThisVersion() {
        PlayerPrefs::SetString(Manager::LAST_SUCCESSFUL_FETCH_VERSION, Platform::Application::Version());
    }
    // The version and the status are written before the callbacks run, because the listeners
    // decide from them. InvokeCallbacks runs those listeners directly, so tests can check the
    // outcome without a frame.
    static void AnnounceFetch() {
        FetchedByThisVersion();
        Manager::Instance().SetFetchStatus(true);
        Manager::Instance().InvokeCallbacks();
    }
    static Platform::GameObject* Popup() { return Updater::UpdatePopup(); }
    // Progress 1 with last level 1 counts as having reached the end. Each round lets the Java
    // thread finish and then runs a frame so the main thread can take up what it posted; three
    // rounds leave room for several such hand-overs. A failed ASSERT_TRUE leaves only this helper,
    // and the calling test goes on.
    void ReachTheLastLevel() {
        Velmo::Ostrel::Core::UserData::SetLastLevel(1);
        Velmo::Ostrel::Core::UserData::SetProgress(1);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Platform::JavaThread::WaitIdle());
            RunFrames(1);
        }
    }

    Platform::DeviceProfile device;
    int updates = 0;
};

// The stored "0.9.0" differs from the running version, which marks an update, but Init holds the
// verdict back until the fetch is announced. Then the listener is called once and the stored
// version moves up to the current one.
TEST_F(UpdaterTest, TheFirstLaunchAfterAnUpdateIsToldOnceTheFetchHasComeAndAForcedUpdateWaitsANextLaunch) {
    PlayerPrefs::SetString(Updater::VERSION_KEY, "0.9.0");
    Override(Updater::FORCE_UPDATE_KEY, "2");
    Updater::AddUpdateListener({"Updated", [this] { ++updates; }});
    Updater::Init();
    EXPECT_FALSE(Updater::IsFirstLaunchAfterUpdate()) << "not before this version has fetched";
    EXPECT_EQ(Popup(), nullptr);

    AnnounceFetch();
    EXPECT_TRUE(Updater::IsFirstLaunchAfterUpdate());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(PlayerPrefs::GetString(Updater::VERSION_KEY, ""), Platform::Application::Version());
    EXPECT_EQ(Popup(), nullptr) << "a forced update is not considered on this launch";

    // Stands in for a new launch: Updater's own state is cleared while the preferences stay. The
    // stored version now matches and the fetch is on record, so Init goes straight to the forced
    // update "2".
    Updater::ResetForTests();
    Updater::Init();
    EXPECT_FALSE(Updater::IsFirstLaunchAfterUpdate());
    EXPECT_NE(Popup(), nullptr) << "the next launch";
}

TEST_F(UpdaterTest, TheStoredVersionStartsAsTheGamesVersionOrTheAppsOwn) {
    PlayerPrefs::SetString(Updater::GAME_VERSION_KEY, "0.8.0");
    Updater::Init();
    EXPECT_EQ(PlayerPrefs::GetString(Updater::VERSION_KEY, ""), "0.8.0");
    // With both keys gone Init finds no earlier version to start from and stores the application's
    // own.
    PlayerPrefs::DeleteKey(Updater::VERSION_KEY);
    PlayerPrefs::DeleteKey(Updater::GAME_VERSION_KEY);
    Updater::Init();
    EXPECT_EQ(PlayerPrefs::GetString(Updater::VERSION_KEY, ""), Platform::Application::Version());
}

TEST_F(UpdaterTest, AnImmediateUpdateShowsTheSdksPopupWhoseButtonOpensTheStorePage) {
    FetchedByThisVersion();
    Override(Updater::FORCE_UPDATE_KEY, "2");
    Updater::Init();
    Platform::GameObject* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform()->Parent(), &Velmo::Ostrel::Core::Internal::UIElements::CanvasTransform());
    // Gives the popup's components a frame to start before the button is looked up and pressed.
    RunFrames(1);
    auto* button = popup->GetComponentInChildren<Platform::UI::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(StartedData(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.spyglade.game"});

    // The pointer is compared, not just tested for null, so replacing the popup with a second one
    // would fail too.
    Updater::StartUpdateImmediate();
    Updater::StartUpdateFlexible();
    EXPECT_EQ(Popup(), popup) << "one popup at a time";
}

TEST_F(UpdaterTest, AFlexibleUpdateNeedsTheAppsOwnTemplateAndNothingElseShowsIt) {
    FetchedByThisVersion();
    Override(Updater::FORCE_UPDATE_KEY, "1");
    Updater::Init();
    EXPECT_EQ(Popup(), nullptr) << "the SDK has no flexible template";
    // Neither other numbers nor text that is no number may show a popup or throw. No popup exists
    // before the loop, so each null result belongs to the value just tried.
    for (const char* value : {"0", "3", "soon"}) {
        Override(Updater::FORCE_UPDATE_KEY, value);
        Updater::Init();
        EXPECT_EQ(Popup(), nullptr) << value;
    }
}

TEST_F(UpdaterTest, TheLastLevelAsksTheStoreAndAnAvailableUpdateOpensOnePopup) {
    // The device profile is read only when an engine starts, hence the restart. Load and the
    // dispatcher's Init are repeated because SetUp did them for the engine that is now gone.
    device.updateAvailability = 2;
    RestartEngine();
    Load({});
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    FetchedByThisVersion();
    Override(Updater::LAST_LEVEL_UPDATE_KEY, "true");
    Updater::Init();
    // The remote value alone is not enough; the popup may appear only after the last level is
    // reached and the store has answered.
    EXPECT_EQ(Popup(), nullptr);
    ReachTheLastLevel();
    Platform::GameObject* popup = Popup();
    ASSERT_NE(popup, nullptr) << "the store has an update";

    Override(Updater::FORCE_UPDATE_KEY, "2");
    Updater::StartUpdateImmediate();
    EXPECT_EQ(Popup(), popup) << "a forced update finds the popup there";
}

// An app's own update template: a plain panel with the component and its button.
class CustomUpdateTemplateTest : public UpdaterTest {
protected:
    // The name in the JSON must match the registered prefab name. The stream is a temporary, so
    // the file is closed at the end of that statement and complete before DeveloperData is dropped
    // to be read anew.
    void SetUp() override {
        UpdaterTest::SetUp();
        Platform::PrefabLibrary::Register("Game/Update", [](Platform::GameObject& root) {
            root.AddComponent<Velmo::Ostrel::Tools::ForceUpdatePanel>();
        }, Platform::Prefab::Root::UI);
        std::ofstream(Resources() / "DeveloperData.json", std::ios::trunc) << R"({"CustomUpdateTemplate": "Game/Update"})";
        ReadDeveloperDataAnew();
    }
};

// The same value "1" that shows nothing with the SDK's own assets gives a popup here, so the
// template name in DeveloperData makes the difference.
TEST_F(CustomUpdateTemplateTest, TheAppsTemplateShowsEitherKindUnderTheSdkCanvas) {
    FetchedByThisVersion();
    Override(Updater::FORCE_UPDATE_KEY, "1");
    Updater::Init();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetTransform()->Parent(), &Velmo::Ostrel::Core::Internal::UIElements::CanvasTransform());
    EXPECT_NE(Popup()->GetComponent<Velmo::Ostrel::Tools::ForceUpdatePanel>(), nullptr);
}

}  // namespace
}  // namespace SdkTests
