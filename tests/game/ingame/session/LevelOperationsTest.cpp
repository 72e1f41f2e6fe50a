// Loading the current level over the generated content: the game started as the program starts
// it, the content served on loopback, levels brought onto the device by copying their bundles
// into the local mirror, then the load run and its outcome read from the screens, the session,
// the stored record, the log and the requests the server saw.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/BundleDownloadProgressViewController.h"
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/io/File.h"
#include "support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::BundleDownloader;
using ZuvodoRazidav::AssetBundles::BundleLoader;
using ZuvodoRazidav::AssetBundles::Cdn::CdnProvider;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifestManager;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::InGame::Session::LevelOperations;
using ZuvodoRazidav::PersistentData::LevelSaveDataV2;
using ZuvodoRazidav::UI::ViewControllers::BundleDownloadProgressViewController;
using ZuvodoRazidav::UI::ViewControllers::ConnectionErrorViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using Testing::LoopbackHttpServer;

// Generated content: levels 1 to 3 embedded, every level at version 1 on the server, level 5 also
// at version 2 with a patch from version 1, which the served manifest names as the latest.
constexpr int PatchedLevelIndex = 4;

// Gives each test a started game whose bundles come from the loopback server, with the manifest
// already in place. A test sets the level index, the stored record and the bundles on the device,
// runs a load with Load, and then reads the outcome. The helpers build names and paths by the same
// scheme as the served folder, so expected requests can be compared as plain text.
class LevelOperationsTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Offline at start-up: the start-up's preloading gives up at once and downloads nothing.
        Engine().SetReachable(false);
        StartGame();
        Engine().SetReachable(true);
        server.ServeFolder(ServerTree());
        // The order matters: the built-in base address is changed first, then the bundle state is
        // reset and the provider initialized, so that it starts out with the loopback address.
        CdnProvider::SetBuiltInBaseUrl(server.Url(""));
        AssetBundleAdmin::ResetForTests();
        AssetBundleAdmin::CdnProvider().Initialize();
        // Read from the folder and not fetched, so the manifest adds nothing to the requests the
        // tests count.
        const std::string manifest = Platform::IO::File::ReadAllText(ServerTree() / "bundles_v2/prod/manifests/1_0_0.json");
        BundleManifestManager::SetManifestForTests(BundleManifest::FromJson(manifest));
    }

    static fs::path ServerTree() { return fs::path(SPYGLADE_CONTENT_DIR) / "server"; }
    // "level05" and 2 give "level05_v2", the form in which records and log lines name a bundle
    // too.
    static std::string BundleName(const std::string& levelId, int version) {
        return levelId + "_v" + std::to_string(version);
    }
    // The bundle's name appears twice in the path, as a folder and as the file in it.
    static std::string BundleUrlPath(const std::string& levelId, int version) {
        const std::string name = BundleName(levelId, version);
        return "/bundles_v2/prod/levels/" + name + "/android/" + name + ".bundle";
    }
    // "level05" from 1 to 2 gives the name "level05_v1_to_v2".
    static std::string PatchUrlPath(const std::string& levelId, int from, int to) {
        const std::string name = levelId + "_v" + std::to_string(from) + "_to_v" + std::to_string(to);
        return "/bundles_v2/prod/patches/" + name + "/android/" + name + ".bundle";
    }
    // The served bundle copied into the local mirror, as a finished download leaves it.
    static void PutOnDevice(const std::string& levelId, int version) {
        // The target comes from the game's own path function, so the copy lies exactly where the
        // loader will look for it.
        const fs::path target = AssetBundleAdmin::GetPersistentBundleFilePath(levelId, version);
        fs::create_directories(target.parent_path());
        // The URL path begins with a slash and is therefore appended as text. The path operator /
        // would take it for an absolute path and drop the server folder.
        fs::copy_file(ServerTree().string() + BundleUrlPath(levelId, version), target, fs::copy_options::overwrite_existing);
        // A failure here ends only this function; the test itself goes on with the failure
        // recorded.
        ASSERT_TRUE(BundleDownloader::IsBundleDownloaded(levelId, version));
    }
    void SaveRecord(const std::string& levelName, const std::string& bundleName) {
        Data().CurrentLevelSave.SetValue(std::make_shared<LevelSaveDataV2>(levelName, bundleName));
    }

    // Runs frames until the load has ended; the server and the transfers work in wall time.
    void RunUntilDone(const Platform::Task<>& task) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Two clocks run here. Each pass gives the game one frame of 0.05 s, while the short sleep
        // gives the server's threads real time to answer. The limit of 30 s is wall time, so a
        // load that hangs ends as a failed test and not as an endless loop.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            WaitForThreadPool();
            RunFrames(1, 0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    // The returned task is a temporary, and bound to the const reference it lives until
    // RunUntilDone has returned.
    void Load() { RunUntilDone(LevelOperations::TryLoadCurrentLevelAsync()); }

    std::string SessionLevelId() {
        // A missing session yields a text instead of a null access, so a load that failed shows as
        // an ordinary mismatch of level ids.
        GameSession* session = GameSessionAdmin::ActiveGameSession();
        return session ? session->LevelData()->Id() : std::string("<no session>");
    }
    // Looks at the whole log of the test so far. Tests that load several times compare line counts
    // before and after instead.
    bool Logged(const std::string& text) { return !LogLines(text).empty(); }

    // As a member it outlives TearDown, so transfers still open at that point keep their server.
    LoopbackHttpServer server;
};

// What the device holds and the record says before a load of the level at an index, and what the
// load must do.
struct LoadCase {
    const char* name;
    // Counted from 0: index 3 is level04.
    int levelIndex;
    std::vector<int> onDevice;         // versions of the resolved level copied into the mirror
    const char* savedLevel;            // the stored record's level name; none: no record
    const char* savedBundle;           // its bundle name
    bool patchingDisabled;
    const char* expectedLevel;         // the session's level id
    const char* loadedBundle;          // the bundle it came from; none: embedded
    bool patched;
    std::vector<std::string> fetched;  // the paths the server saw, in order
    const char* expectedLine;          // a log line of the path taken
};

TEST_F(LevelOperationsTest, EachWayOfHavingTheContentBuildsTheSessionFromTheRightVersion) {
    const std::string level4 = BundleUrlPath("level04", 1);
    const std::string level5v2 = BundleUrlPath("level05", 2);
    const std::string patch5 = PatchUrlPath("level05", 1, 2);
    // A patched level is reported under the bundle it started from, level05_v1 with patched=True,
    // and only the patch is fetched. In the saved rows the record picks the version: v1 stays in
    // use although v2 lies beside it, while a bundle name without a version falls back to the
    // latest. A record that names another level wins over the index, so index 3 ends in level06.
    const std::vector<LoadCase> cases = {
        {"embedded", 0, {}, nullptr, nullptr, false, "level01", nullptr, false, {}, "Embedded level load result: level01"},
        {"bundle downloaded", 3, {}, nullptr, nullptr, false, "level04", "level04_v1", false, {level4},
         "Download complete for 'level04', resolved version: 1"},
        {"bundle on the device", 3, {1}, nullptr, nullptr, false, "level04", "level04_v1", false, {},
         "Bundle 'level04' v1 downloaded=True"},
        {"patch base on the device", PatchedLevelIndex, {1}, nullptr, nullptr, false, "level05", "level05_v1", true,
         {patch5}, "Successfully applied patch for 'level05' v1->v2"},
        {"patching disabled", PatchedLevelIndex, {1}, nullptr, nullptr, true, "level05", "level05_v2", false, {level5v2},
         "Level patching via RemoteConfig: disabled for 'level05'"},
        {"saved older version kept", PatchedLevelIndex, {1, 2}, "level05", "level05_v1", false, "level05", "level05_v1",
         false, {}, "Save data bundle version 1 is compatible, loading that version instead of latest 2"},
        {"saved version matching the latest", PatchedLevelIndex, {2}, "level05", "level05_v2", false, "level05",
         "level05_v2", false, {}, "Save data bundle version 2 matches latest, no override needed"},
        {"saved bundle name unrecognised", PatchedLevelIndex, {2}, "level05", "level05", false, "level05", "level05_v2",
         false, {}, "Level bundle name in save data 'level05' is unrecognized, defaulting to latest version 2"},
        {"saved level differs", 3, {}, "level06", "", false, "level06", "level06_v1", false, {BundleUrlPath("level06", 1)},
         "Resolved level 'level04' differs from saved level 'level06', using saved."},
        // The record names its level by LevelData's id: one level under both, its bundle kept.
        {"saved id of the other normalization", 3, {1}, "Level_04", "level04_v1", false, "level04", "level04_v1", false,
         {}, "Save data has bundle name 'level04_v1', checking version compatibility..."},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one running game. The session, the state held by loader and downloader
        // and the files must all go, or a row would find what the one before it loaded and fetch
        // nothing.
        GameSessionAdmin::TryDestroyActiveGameSession();
        BundleLoader::ResetForTests();
        BundleDownloader::ResetForTests();
        // Removes the parent of the bundle's folder and not just that folder, so bundles kept
        // beside it go as well.
        fs::remove_all(fs::path(AssetBundleAdmin::GetPersistentBundleFolderPath("level04", 1)).parent_path());
        // Index 4 gives "level05"; the single leading zero limits this to indices 0 to 8.
        const std::string levelId = "level0" + std::to_string(c.levelIndex + 1);
        for (int version : c.onDevice) PutOnDevice(levelId, version);
        Data().CurrentLevel.SetValue(c.levelIndex);
        // Without a saved level the record is set to null explicitly, since the load of an earlier
        // row may have stored one.
        if (c.savedLevel)
            SaveRecord(c.savedLevel, c.savedBundle);
        else
            Data().CurrentLevelSave.SetValue(nullptr);
        // Written for every row, so the one that disables patching does not affect those after it.
        ZuvodoRazidav::Main::Game::Config()->AssetBundleConfig()->PatchingDisabled_ = c.patchingDisabled;
        // An embedded level has no bundle to name in the completion line, so its expected line is
        // checked in both places.
        const std::string complete = c.loadedBundle ? std::string("LoadLevelData complete: id=") + c.expectedLevel +
                                                          ", bundle=" + c.loadedBundle + ", patched=" + (c.patched ? "True" : "False")
                                                    : std::string(c.expectedLine);
        // The log and the server's request list keep growing over the rows. The counts taken here
        // mark where this row starts, and only what comes after them is judged.
        const std::size_t completeBefore = LogLines(complete).size();
        const std::size_t lineBefore = LogLines(c.expectedLine).size();
        const std::size_t before = server.Requests().size();

        Load();

        EXPECT_FALSE(LevelOperations::IsLoadingLevel());
        EXPECT_EQ(SessionLevelId(), c.expectedLevel);
        // The level id check above does not stop the row, so the pointer is tested before it is
        // used. For the row that ends in level06 the index is still 3.
        if (GameSession* session = GameSessionAdmin::ActiveGameSession()) {
            EXPECT_EQ(session->LoadedLevelInfo().LevelIndex(), c.levelIndex) << "the resolved index stays";
        }
        std::vector<std::string> fetched;
        const auto requests = server.Requests();
        // Starts at the count taken before the load. The comparison that follows covers the order
        // as well as the paths, and an empty list means that the server was not asked at all.
        for (std::size_t i = before; i < requests.size(); ++i) fetched.push_back(requests[i].path);
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_GT(LogLines(c.expectedLine).size(), lineBefore) << c.expectedLine;
        EXPECT_GT(LogLines(complete).size(), completeBefore) << complete;
        // The right session is not enough: the gameplay screen has to be up, with no error popup
        // over or beside it.
        EXPECT_NE(UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController>(), nullptr);
        EXPECT_EQ(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);
    }
}

TEST_F(LevelOperationsTest, APatchThatCannotBeHadFallsBackToTheLatestFullBundle) {
    Data().CurrentLevel.SetValue(PatchedLevelIndex);
    // Version 1 on the device makes the patch to version 2 the first choice; the 404 on the
    // patch's path then forces the other way.
    PutOnDevice("level05", 1);
    server.Fail(PatchUrlPath("level05", 1, 2), 404);

    Load();

    EXPECT_EQ(SessionLevelId(), "level05");
    // The stored record names the bundle that was really loaded, not the patch base, so a later
    // load asks for version 2.
    EXPECT_EQ(Data().CurrentLevelSave.Value()->LevelBundleName, "level05_v2");
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level05", 2)), 1u);
    EXPECT_TRUE(Logged("Patch failed, falling back to full bundle download for 'level05' v2"));
    EXPECT_TRUE(Logged("LoadLevelData complete: id=level05, bundle=level05_v2, patched=False"));
}

TEST_F(LevelOperationsTest, WithoutTheBundleEndsInTheConnectionErrorWhoseRetryLoadsAgain) {
    struct Case {
        const char* name;
        bool offline;
    };
    const std::string path = BundleUrlPath("level04", 1);
    for (const Case c : {Case{"offline", true}, Case{"download failing", false}}) {
        SCOPED_TRACE(c.name);
        Data().CurrentLevel.SetValue(3);
        // The first round ends in a successful load, so a record it left behind is cleared before
        // the second.
        Data().CurrentLevelSave.SetValue(nullptr);
        Engine().SetReachable(!c.offline);
        // Set in the offline round too, where it plays no part: the load gives up before it sends
        // a request, as the count of 0 below shows. Online it fails every try until ClearFaults is
        // called.
        server.PlayFault(path, {LoopbackHttpServer::FaultKind::Error});
        // Both rounds write to the same log and the same server, so failures and tries are
        // measured as differences from here.
        const std::size_t failures = LogLines("Could not load LevelData for level: level04").size();
        const std::size_t tries = server.RequestCount(path);

        Load();

        EXPECT_FALSE(LevelOperations::IsLoadingLevel());
        EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
        EXPECT_NE(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);
        EXPECT_EQ(UIAdmin::GetVisible<BundleDownloadProgressViewController>(), nullptr);
        EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr) << "the screens below stay";
        // Exactly one more line: the load reports its failure once, however many tries the
        // download made.
        EXPECT_EQ(LogLines("Could not load LevelData for level: level04").size(), failures + 1);
        // Online: 4 tries on each of the two built-in endpoints.
        EXPECT_EQ(server.RequestCount(path) - tries, c.offline ? 0u : 8u);

        // Back online with the bundle served: the retry hides the popup over the menu and loads.
        Engine().SetReachable(true);
        server.ClearFaults(path);
        UIAdmin::GetVisible<ConnectionErrorViewController>()->RetryButton_->Press();
        // The button hands back no task to wait on, so the loop polls for the session. It ends
        // after 600 frames at the latest, and a retry that never loads then shows as "<no
        // session>" below.
        for (int i = 0; i < 600 && !GameSessionAdmin::ActiveGameSession(); ++i) {
            WaitForThreadPool();
            RunFrames(1, 0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_EQ(SessionLevelId(), "level04");
        EXPECT_EQ(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);

        // The next round expects the error popup over the menu and no session, so the level is
        // left the way a player leaves it.
        LevelOperations::UnloadCurrentLevelAndShowTabView();
        RunFramesUntil([] { return UIAdmin::GetVisible<MainMenuViewController>() != nullptr; });
        GameSessionAdmin::TryDestroyActiveGameSession();
        // Both the loaded bundle and its file must go. With either left, the next round would have
        // its level at hand and could not fail.
        BundleLoader::ResetForTests();
        fs::remove_all(AssetBundleAdmin::GetPersistentBundleFolderPath("level04", 1));
        server.ClearFaults(path);
    }
}

TEST_F(LevelOperationsTest, ABundleLevelWithNoServerEndsInTheConnectionError) {
    // The network still counts as reachable here, unlike in the offline cases; it is the
    // connection itself that fails.
    server.Stop();
    Data().CurrentLevel.SetValue(3);

    Load();

    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
    EXPECT_NE(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);
    EXPECT_FALSE(LevelOperations::IsLoadingLevel());
    // The failed download must not leave anything behind that counts as a finished bundle, or the
    // next load would try to use it.
    EXPECT_FALSE(BundleDownloader::IsBundleDownloaded("level04", 1));
}

TEST_F(LevelOperationsTest, TheProgressPopupShowsTheDownloadedShare) {
    auto* popup = UIAdmin::Show<BundleDownloadProgressViewController>();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_EQ(popup->ProgressText_->GetText(), "Downloading... 0%");
    // The text is read without a frame in between, so Report has to write it at once. 37.5 percent
    // is a tie and goes to the even 38.
    popup->Report(0.375f);
    EXPECT_EQ(popup->ProgressText_->GetText(), "Downloading... 38%");
}

TEST_F(LevelOperationsTest, ARetryThatFailsAgainLeavesItsPopupUp) {
    Data().CurrentLevel.SetValue(3);
    // Stays unreachable for the whole test, so the retry fails just as the first load did.
    Engine().SetReachable(false);
    Load();
    ConnectionErrorViewController* popup = UIAdmin::GetVisible<ConnectionErrorViewController>();
    ASSERT_NE(popup, nullptr);

    popup->RetryButton_->Press();
    // The press both hides the popup and starts a load that shows one again. Checking only after
    // the frames have settled makes sure the hiding does not take the new popup with it.
    RunFramesSettled(60);

    EXPECT_NE(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);
    EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
    EXPECT_FALSE(LevelOperations::IsLoadingLevel());
}

TEST_F(LevelOperationsTest, CloseOverTheHomeScreenHidesAndElsewhereReturnsToTheMenu) {
    Data().CurrentLevel.SetValue(3);
    Engine().SetReachable(false);
    Load();
    // The failed load left the menu below the popup, so closing has only to hide the popup.
    UIAdmin::GetVisible<ConnectionErrorViewController>()->CloseButton_->Press();
    RunFramesSettled(60);
    EXPECT_EQ(UIAdmin::GetVisible<ConnectionErrorViewController>(), nullptr);
    EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);

    // Over a level (the menu gone): back is the way to the menu.
    StartSession(Level01());
    bool retried = false;
    // Shown directly with a callback of the test's own, so the press starts no load and the flag
    // tells whether the callback ran. The flag is captured by reference and outlives the frames
    // run below.
    LevelOperations::ShowConnectionError([&retried] { retried = true; });
    RunFramesSettled(30);
    // With the menu still up, the wait for it further down would end at once and prove nothing.
    ASSERT_EQ(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
    UIAdmin::GetVisible<ConnectionErrorViewController>()->RetryButton_->Press();
    RunFramesUntil([] { return UIAdmin::GetVisible<MainMenuViewController>() != nullptr; });
    // Over a level the press does both: it runs the callback and goes back to the menu, which ends
    // the session.
    EXPECT_TRUE(retried);
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
    EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
}

// A meta event whose session-start hook throws: the session's construction fails.
class ThrowingEvent : public ZuvodoRazidav::Meta::Interfaces::IMetaEvent,
                      public ZuvodoRazidav::Meta::Interfaces::IMetaEventGameSessionCallbacks {
public:
    // Cleared by the test so that the next load succeeds with the same event still registered.
    bool armed = true;
    void OnSessionStarted(GameSession*) override {
        if (armed) throw std::runtime_error("event broke");
    }
    void OnSessionEnded(GameSession*, bool) override {}
};

TEST_F(LevelOperationsTest, AFailingLoadIsLoggedAndLeavesLaterLoadsPossible) {
    ThrowingEvent event;
    ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({&event});
    Load();
    // The loading flag has to come down on the failing path too; left up, it would have the second
    // load refused.
    EXPECT_FALSE(LevelOperations::IsLoadingLevel());
    EXPECT_TRUE(Logged("Level load failed: event broke"));

    event.armed = false;
    Load();
    EXPECT_EQ(SessionLevelId(), "level01");
    // The event lives on this function's stack and is registered by address, so the list is
    // emptied before it goes out of scope.
    ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({});
}

TEST_F(LevelOperationsTest, ASecondLoadIsRefusedWhileTheFirstRuns) {
    StartSession(Level01());
    // The first load waits for the released assets with the flag already up.
    Platform::Task<> first = LevelOperations::TryLoadCurrentLevelAsync();
    // Checked before the second call, because a first load that had already ended would not make
    // it a refusal.
    ASSERT_TRUE(LevelOperations::IsLoadingLevel());
    Platform::Task<> second = LevelOperations::TryLoadCurrentLevelAsync();
    // The refused call returns a task that is already finished, so a caller can wait on it without
    // special handling.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(Logged("Already trying to load a level."));
    RunUntilDone(first);
    EXPECT_EQ(SessionLevelId(), "level01");
    // StartSession made the first session and the accepted load the second. A higher number would
    // mean that the refused call had built one too.
    EXPECT_EQ(GameSession::SessionCounter(), 2);
}

TEST_F(LevelOperationsTest, TheOverlayLoadReachesTheLevelAndTheUnloadTheMenu) {
    LevelOperations::LoadCurrentLevel();
    // LoadCurrentLevel is called for its effect and gives the test no task to follow, so frames
    // run until the session appears.
    RunFramesUntil([] { return GameSessionAdmin::ActiveGameSession() != nullptr; });
    EXPECT_EQ(SessionLevelId(), "level01");
    EXPECT_EQ(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);

    // The second round starts where the first ended, in the menu with no session. Unloading must
    // then still end in the menu and leave the loading flag down.
    for (bool withSession : {true, false}) {
        SCOPED_TRACE(withSession ? "with a session" : "without a session");
        LevelOperations::UnloadCurrentLevelAndShowTabView();
        RunFramesUntil([] { return UIAdmin::GetVisible<MainMenuViewController>() != nullptr; });
        EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
        EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
        EXPECT_FALSE(LevelOperations::IsLoadingLevel());
    }
}

TEST(LevelIdsTest, TheSameLevelUnderEitherNormalization) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Case and underscores make no difference, so "Beach_01" equals "beach01", but the digits do.
    // A hyphen is not treated like an underscore, and two empty ids count as the same level.
    for (const Case c : {Case{"beach01", "Beach01", true}, Case{"beach01", "beach_01", true}, Case{"Beach_01", "beach01", true},
                         Case{"beach01", "beach02", false}, Case{"_", "-", false}, Case{"", "", true}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(LevelOperations::IsSameLevel(c.a, c.b), c.same);
    }
}

TEST(DownloadProgressTest, PercentIsClampedAndRoundedHalfToEven) {
    struct Case {
        float value;
        int percent;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: they go to the even 12
    // and 38, where rounding half up would make the first 13. Values outside 0 to 1 are clamped,
    // 1.2 to 100 and -0.3 to 0.
    for (const Case c : {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.5f, 50}, Case{1.2f, 100}, Case{-0.3f, 0}, Case{1.0f, 100}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BundleDownloadProgressViewController::ToPercent(c.value), c.percent);
    }
}

}  // namespace
