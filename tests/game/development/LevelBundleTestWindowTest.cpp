// The bundle tester: reading a typed download, paging, downloads against the served content, the
// folder lists with their deletes and the full clear, the force-patches switch, the window's
// toggle and the colour of its manifest rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/ContentTest.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/ColorAssertions.h"
#include "support/GuiProbe.h"

namespace GameTests {
namespace {

namespace fs = std::filesystem;
using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::BundlePaths;
using ZuvodoRazidav::Development::DevPanel::LevelBundleTestWindow;
using Input = LevelBundleTestWindow::DownloadInput;
using Span = LevelBundleTestWindow::PageSpan;

TEST(LevelBundleTestWindowInputTest, TheLastVersionSuffixOfTheFirstKindFoundNamesTheVersion) {
    struct Case {
        const char* input;
        Input expected;
    };
    // The text is trimmed, then cut at the last " v" or, if there is none, at the last "_v", in
    // either case of the letter. What follows must be a number, spaces allowed; if not, the whole
    // trimmed text is the name. "a_v1 v2" is cut at " v" into "a_v1" and 2, while "my_value"
    // leaves "alue" after "_v" and so stays whole.
    const Case cases[] = {
        {"atlantis v2", {"atlantis", 2}},
        {"atlantis_V3", {"atlantis", 3}},
        {"atlantis V12", {"atlantis", 12}},
        {"atlantis", {"atlantis", std::nullopt}},
        {"my_value", {"my_value", std::nullopt}},
        {"  level05  ", {"level05", std::nullopt}},
        {"  level05 v 4 ", {"level05", 4}},
        {"level05 vx", {"level05 vx", std::nullopt}},
        {"a_v1 v2", {"a_v1", 2}},
        {"a v2_v3", {"a v2_v3", std::nullopt}},  // " v" is looked for first; "2_v3" is no number
        {"", {"", std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelBundleTestWindow::ParseDownloadInput(c.input), c.expected) << c.input;
}

TEST(LevelBundleTestWindowInputTest, PagesHoldFiveAndTheStoredPageIsClamped) {
    struct Case {
        int count;
        int page;
        int clamped;
        Span span;
    };
    // A span runs from its first index up to, not including, its end. 12 entries make pages 0 to
    // 2, so page 7 becomes 2 and shows 10 to 12. 5 entries fill one page exactly, so page 1 falls
    // back to 0, while a sixth opens page 1 with the single entry 5.
    const Case cases[] = {{0, 0, 0, {0, 0}},  {0, 3, 0, {0, 0}},    {5, 1, 0, {0, 5}},    {6, 1, 1, {5, 6}},
                          {12, 2, 2, {10, 12}}, {12, 7, 2, {10, 12}}, {12, -1, 0, {0, 5}}};
    for (const Case& c : cases) {
        // Page() writes the clamped number back through its argument, so it gets a copy of the
        // constant case. The window's stored page is corrected this way when a delete shortens the
        // list.
        int page = c.page;
        EXPECT_EQ(LevelBundleTestWindow::Page(page, c.count), c.span) << c.count << " " << c.page;
        EXPECT_EQ(page, c.clamped);
    }
    EXPECT_EQ(LevelBundleTestWindow::PageCount(12), 3);
    // An empty list still counts as one page, which keeps the clamped page number at 0 and not
    // below it.
    EXPECT_EQ(LevelBundleTestWindow::PageCount(0), 1);
}

class LevelBundleTestWindowTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        MakeHandler();
        StartAnalytics();
        UseServedManifest();
    }
    // Creates the window on first use and again after it was destroyed. A test that checks for its
    // absence has to ask Instance() instead, as this call would bring it back.
    LevelBundleTestWindow& Window() {
        if (!LevelBundleTestWindow::Instance()) LevelBundleTestWindow::Create();
        return *LevelBundleTestWindow::Instance();
    }
    // Runs one download to its end and returns the status line, which is how the tests tell the
    // outcomes apart. The flag is checked each time, since a failed download has to clear it as
    // well.
    std::string Download(const std::string& input) {
        RunUntilDone(Window().StartDownload(input));
        EXPECT_FALSE(Window().IsDownloading()) << input;
        return Window().DownloadStatus();
    }
    // Puts a file into the folder, so a delete has to remove the contents too and not only an
    // empty directory.
    static void MakeFolder(const std::string& root, const std::string& name) {
        fs::create_directories(fs::path(root) / name);
        std::ofstream(fs::path(root) / name / "file.bin") << "x";
    }
};

TEST_F(LevelBundleTestWindowTest, DownloadsTheManifestsOrTheTypedVersionAndReportsEachOutcome) {
    // No version is typed, so the manifest supplies it: v1 here. The spaces around the name do not
    // reach the lookup or the status text.
    EXPECT_EQ(Download("  level04 "), "Downloaded 'level04' v1");
    EXPECT_TRUE(fs::exists(AssetBundleAdmin::GetPersistentBundleFilePath("level04", 1)));
    EXPECT_EQ(Window().DownloadedBundles(), (std::vector<std::string>{"level04_v1"})) << "refreshed after success";
    EXPECT_EQ(Download("level04"), "Already downloaded: 'level04' v1");

    EXPECT_EQ(Download("level05 v2"), "Downloaded 'level05' v2");
    // Without a version the name must be in the manifest, and the attempt ends there. With a typed
    // version, as in the "v3" case below, no entry is asked for and the failure comes from the
    // download itself.
    EXPECT_EQ(Download("nosuchlevel"), "No manifest entry for 'nosuchlevel'");
    EXPECT_EQ(ErrorsContaining("No manifest entry for 'nosuchlevel'"), 1u) << "an error toast";
    EXPECT_EQ(Download("nosuchlevel v3"), "Download failed: Failed_Other");
    EXPECT_EQ(ErrorsContaining("Download failed: Failed_Other"), 1u);
}

TEST_F(LevelBundleTestWindowTest, ADownloadOutlivingTheWindowLeavesItAlone) {
    // The test keeps the task, not the window, so the download can go on after the window is gone.
    // The flag and the status are already set when StartDownload() returns.
    Platform::Task<> download = Window().StartDownload("level04");
    EXPECT_TRUE(Window().IsDownloading());
    EXPECT_EQ(Window().DownloadStatus(), "Downloading 'level04'...");
    Platform::Destroy(Window().GetGameObject());
    RunFrames(1);
    EXPECT_EQ(LevelBundleTestWindow::Instance(), nullptr);
    // The rest of the download runs with no window to report to. It must notice that and leave the
    // status and the lists alone, yet still put the bundle on disk.
    RunUntilDone(std::move(download));
    EXPECT_TRUE(fs::exists(AssetBundleAdmin::GetPersistentBundleFilePath("level04", 1)));
}

TEST_F(LevelBundleTestWindowTest, FolderListsDeletesAndTheFullClear) {
    const std::string& bundles = BundlePaths::PersistentBundlesRoot();
    const std::string& patches = BundlePaths::PersistentPatchesRoot();
    EXPECT_TRUE(Window().DownloadedBundles().empty()) << "no root yet";
    // Made out of alphabetical order to show that the list is sorted. The "manifests" folder lies
    // in both roots and must be left out of both lists, as it is neither a bundle nor a patch.
    for (const char* name : {"b_v2", "a_v1", "manifests"}) MakeFolder(bundles, name);
    for (const char* name : {"a_1_2", "manifests"}) MakeFolder(patches, name);
    // The lists are kept between refreshes, so folders made behind the window's back show up only
    // after this call. The window's own deletes and downloads refresh them by themselves.
    Window().RefreshDownloadedBundles();
    EXPECT_EQ(Window().DownloadedBundles(), (std::vector<std::string>{"a_v1", "b_v2"}));
    EXPECT_EQ(Window().DownloadedPatches(), (std::vector<std::string>{"a_1_2"}));

    Window().DeleteBundleFolder((fs::path(bundles) / "a_v1").string());
    EXPECT_FALSE(fs::exists(fs::path(bundles) / "a_v1"));
    EXPECT_EQ(LogLines("Deleted: ").size(), 1u);
    EXPECT_EQ(Window().DownloadedBundles(), (std::vector<std::string>{"b_v2"}));
    // The log count stays at one: a path that is not there is passed over without a "Deleted: "
    // line.
    Window().DeleteBundleFolder((fs::path(bundles) / "gone").string());
    EXPECT_EQ(LogLines("Deleted: ").size(), 1u) << "a missing folder is no delete";

    ASSERT_EQ(Download("level04"), "Downloaded 'level04' v1");
    Window().ClearAllBundles();
    EXPECT_FALSE(fs::exists(bundles)) << "patches and cached manifests go with it";
    EXPECT_TRUE(Window().DownloadedBundles().empty());
    EXPECT_TRUE(Window().DownloadedPatches().empty());
    EXPECT_EQ(LogLines("Unloaded all asset bundles").size(), 1u);
    // The same name and version was downloaded before the clear. The answer is "Downloaded" and
    // not "Already downloaded", so the clear also dropped what was known about the bundle, not
    // just its files.
    EXPECT_EQ(Download("level04"), "Downloaded 'level04' v1") << "downloaded afresh";
}

TEST_F(LevelBundleTestWindowTest, TheForcePatchesSwitchIsStoredAndTheWindowTogglesOnceCreated) {
    EXPECT_FALSE(LevelBundleTestWindow::ForceAlwaysUsePatches());
    Window().ToggleForcePatches();
    EXPECT_TRUE(LevelBundleTestWindow::ForceAlwaysUsePatches());
    EXPECT_EQ(LogLines("Force Always Use Patches toggled: ON").size(), 1u);
    // Drops the value held in memory, so the next read has to come from storage.
    LevelBundleTestWindow::ResetForTests();
    EXPECT_TRUE(LevelBundleTestWindow::ForceAlwaysUsePatches()) << "read back from the stored value";
    Window().ToggleForcePatches();
    EXPECT_FALSE(LevelBundleTestWindow::ForceAlwaysUsePatches());
}

TEST_F(LevelBundleTestWindowTest, ToggleBeforeCreateIsAnErrorThenItShowsAndHides) {
    LevelBundleTestWindow::Toggle();
    EXPECT_EQ(ErrorsContaining("Trying to toggle LevelBundleTestWindow before it is created!"), 1u);
    LevelBundleTestWindow::Create();
    LevelBundleTestWindow* window = LevelBundleTestWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetGameObject()->Name(), "LevelBundleTestWindow");
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
    // A second Create() keeps the existing window, so pointers to it stay good and its state is
    // not lost.
    LevelBundleTestWindow::Create();
    EXPECT_EQ(LevelBundleTestWindow::Instance(), window) << "once";
    LevelBundleTestWindow::Toggle();
    EXPECT_TRUE(window->GetGameObject()->ActiveSelf());
    // The title can be looked up only after the window has been drawn, so frames have to run
    // between showing it and searching the recorded commands.
    RunFrames(2);
    EXPECT_EQ(Testing::GuiCommandsWithText("Bundle Tester").size(), 1u);
    LevelBundleTestWindow::Toggle();
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
}

// The first command of the last repaint whose text starts with the prefix.
const Platform::Imgui::GuiCommand* GuiCommandStartingWith(std::string_view prefix) {
    // The result points into the recorded commands of the last repaint, so it should be read
    // before another frame runs. Null means that no text matched.
    for (const Platform::Imgui::GuiCommand& command : Testing::GuiCommands().Commands())
        if (Testing::GuiText(command).starts_with(prefix)) return &command;
    return nullptr;
}

TEST_F(LevelBundleTestWindowTest, ManifestEntriesAreDrawnInTheLabelsColour) {
    Window();
    LevelBundleTestWindow::Toggle();
    RunFrames(2);
    const Platform::Imgui::GuiCommand* summary = GuiCommandStartingWith("Version: ");
    const Platform::Imgui::GuiCommand* entry = GuiCommandStartingWith("level04   v");
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(entry, nullptr);
    // The summary line serves as the reference, so the test holds whatever colour the labels have,
    // as long as the rows share it.
    EXPECT_EQ(entry->textColor, summary->textColor);
}

// The frame's layout pass fixes what it draws: a press that changes the rows shows a frame later,
// without a mismatch.
TEST_F(LevelBundleTestWindowTest, TheTwoStepClearWorksThroughTheWindowAndEachDeleteRowDeletesItsFolder) {
    MakeFolder(BundlePaths::PersistentBundlesRoot(), "a_v1");
    MakeFolder(BundlePaths::PersistentPatchesRoot(), "a_1_2");
    Window().RefreshDownloadedBundles();
    LevelBundleTestWindow::Toggle();
    RunFrames(2);
    // The number of errors before the first tap, compared again at the end: a layout mismatch in
    // any of the frames between would raise it.
    const std::size_t errors = ErrorsContaining("");
    EXPECT_EQ(Testing::GuiCommandsWithText("Bundle:  a_v1").size(), 1u);
    EXPECT_EQ(Testing::GuiCommandsWithText("Patch:  a_1_2").size(), 1u);
    EXPECT_EQ(Testing::GuiCommandsWithText("Force Patches: OFF").size(), 1u);
    const auto deletes = Testing::GuiCommandsWithText("Del");
    ASSERT_EQ(deletes.size(), 2u);
    // Bundle rows are drawn before patch rows, so the second "Del" belongs to the patch. Only that
    // folder goes, and one "Del" is left for the bundle.
    Testing::TapGuiRect(deletes[1].rect);
    RunFrames(3);
    EXPECT_FALSE(fs::exists(fs::path(BundlePaths::PersistentPatchesRoot()) / "a_1_2"));
    EXPECT_EQ(Testing::GuiCommandsWithText("Del").size(), 1u);

    ASSERT_EQ(Testing::GuiCommandsWithText("Clear All Bundles").size(), 1u);
    // The first tap only arms the clear: the folders stay and the button's text changes to
    // "Confirm Clear". The button is looked up anew for the second tap, as its text and place may
    // have changed.
    Testing::TapGuiRect(Testing::GuiCommandsWithText("Clear All Bundles")[0].rect);
    RunFrames(3);
    EXPECT_TRUE(fs::exists(BundlePaths::PersistentBundlesRoot())) << "asked only";
    const auto confirm = Testing::GuiCommandsWithText("Confirm Clear");
    ASSERT_EQ(confirm.size(), 1u);
    Testing::TapGuiRect(confirm[0].rect);
    RunFrames(3);
    EXPECT_FALSE(fs::exists(BundlePaths::PersistentBundlesRoot()));
    EXPECT_EQ(Testing::GuiCommandsWithText("No downloaded bundles found").size(), 1u);
    // After the clear the button is back at its first step, so another clear has to be confirmed
    // again.
    EXPECT_EQ(Testing::GuiCommandsWithText("Clear All Bundles").size(), 1u);
    EXPECT_EQ(ErrorsContaining(""), errors);
}

}  // namespace
}  // namespace GameTests
