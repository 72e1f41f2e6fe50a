// App shortcuts: the records in "OST.QuickActions", their icons in "ostrel_icons", the launcher's
// list on the device, the shortcut links and the latest intent.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AppShortcuts.h"
#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/DeeplinkManager.h"
#include "sdk/core/tools/QuickAction.h"
#include "sdk/core/tools/QuickActionManager.h"

namespace SdkTests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Velmo::Ostrel::Tools::DeeplinkManager;
using Velmo::Ostrel::Tools::QuickAction;
using Velmo::Ostrel::Tools::QuickActionManager;
using Velmo::Ostrel::Tools::Internal::BaseQuickActionManager;

class QuickActionManagerTest : public SettingsAssetTest {
protected:
    // The icons are copies of one shipped picture, so a test can tell them apart by name but not
    // by content. DeveloperData.json is written from the icons member, which a derived fixture can
    // therefore change in its constructor.
    void SetUp() override {
        SettingsAssetTest::SetUp();
        Platform::Application::SetDeepLinkScheme("spyglade");
        fs::create_directories(Resources() / "UI");
        CopyShippedResource("UI/LoadingSplash.png");
        fs::create_directories(Resources() / "Icons");
        for (const char* icon : {"Icons/Play.png", "Icons/Shop.png"})
            fs::copy_file(Resources() / "UI/LoadingSplash.png", Resources() / icon);
        WriteResource("DeveloperData.json",
                      json{{"QuickActionIcons", icons}, {"QuickActionURLScheme", "open"}}.dump());
    }
    // The scheme is set through a static call, so it is cleared here and does not reach other
    // fixtures.
    void TearDown() override {
        Platform::Application::SetDeepLinkScheme("");
        SettingsAssetTest::TearDown();
    }
    // A missing key reads as an empty object, so a test can ask for the size or compare with {}
    // without checking first.
    static json Stored() { return json::parse(Platform::PlayerPrefs::GetString(BaseQuickActionManager::ACTIONS_KEY, "{}")); }
    // The calls file holds one JSON object per line; the names are returned in the order the calls
    // were made.
    static std::vector<std::string> JavaCalls() {
        std::vector<std::string> calls;
        std::ifstream in(Platform::AppShortcuts::CallsFilePath());
        for (std::string line; std::getline(in, line);) calls.push_back(json::parse(line)["call"]);
        return calls;
    }
    fs::path IconFile(const std::string& name) const { return DataDir() / "ostrel_icons" / name; }

    // The order matters: a stored record finds its icon by position, Play.png at 0 and Shop.png at
    // 1.
    std::vector<std::string> icons{"Icons/Play.png", "Icons/Shop.png"};
};

TEST_F(QuickActionManagerTest, AShortcutIsPublishedWithItsIconAndLinkAndStoredInItsMemberOrder) {
    QuickActionManager::Init();
    QuickActionManager::AddQuickAction(QuickAction("Play", "Play now", "play", "Icons/Shop.png"));
    const auto launcher = Platform::AppShortcuts::Launcher();
    ASSERT_EQ(launcher.size(), 1u);
    EXPECT_EQ(launcher[0].id, "play");
    // The link joins the scheme from SetUp, the "open" of QuickActionURLScheme and the intent as
    // the quickAction value.
    EXPECT_EQ(launcher[0].link, "spyglade://open?quickAction=play");
    // The file is named after the intent, so it is play.png even though the picture comes from
    // Shop.png.
    EXPECT_EQ(launcher[0].icon, IconFile("play.png").string());
    EXPECT_TRUE(launcher[0].iconFound);
    // The ordered form keeps the members as they were written; plain json would sort them by name
    // and hide the order under test.
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(
        Platform::PlayerPrefs::GetString(BaseQuickActionManager::ACTIONS_KEY, "{}"));
    std::vector<std::string> members;
    for (const auto& [name, value] : stored["play"].items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"Id", "t", "d", "i", "p", "n", "idx"}));
    EXPECT_EQ(stored["play"]["n"], "Icons/Shop.png");
    EXPECT_EQ(stored["play"]["idx"], 0);
}

TEST_F(QuickActionManagerTest, AddingAKnownIntentUpdatesItAndUnknownIdsChangeNothing) {
    QuickActionManager::Init();
    QuickActionManager::AddQuickAction(QuickAction("Play", "Play now", "play", "Icons/Play.png"));
    QuickActionManager::AddQuickAction(QuickAction("Play again", "Again", "play", "Icons/Play.png"));
    QuickActionManager::UpdateQuickAction(QuickAction("Shop", "Buy", "shop", "Icons/Shop.png"));
    QuickActionManager::RemoveQuickAction("shop");
    // The second add with the intent "play" becomes an update. Updating and removing "shop", which
    // was never added, reach neither the launcher nor the stored list.
    EXPECT_EQ(JavaCalls(), (std::vector<std::string>{"Init", "AddShortcut", "UpdateShortcut"}));
    EXPECT_EQ(Stored().size(), 1u);
    // The record kept under the id is the one a change reaches.
    QuickActionManager::GetQuickAction("play")->title = "Changed";
    QuickActionManager::UpdateQuickAction(*QuickActionManager::GetQuickAction("play"));
    EXPECT_EQ(Stored()["play"]["t"], "Changed");
    EXPECT_EQ(QuickActionManager::GetQuickAction("shop"), nullptr);
}

TEST_F(QuickActionManagerTest, RemovingTakesTheShortcutItsRecordAndItsIconAway) {
    QuickActionManager::Init();
    QuickActionManager::AddQuickAction(QuickAction("Play", "p", "play", "Icons/Play.png"));
    QuickActionManager::AddQuickAction(QuickAction("Shop", "s", "shop", "Icons/Shop.png"));
    QuickActionManager::RemoveQuickAction(*QuickActionManager::GetQuickAction("play"));
    EXPECT_FALSE(fs::exists(IconFile("play.png")));
    EXPECT_TRUE(fs::exists(IconFile("shop.png")));
    // Clearing the list also deletes the icon files of the shortcuts still in it, not just their
    // records.
    QuickActionManager::RemoveAllQuickActions();
    EXPECT_FALSE(fs::exists(IconFile("shop.png")));
    EXPECT_EQ(Stored(), json::object());
    EXPECT_TRUE(Platform::AppShortcuts::Launcher().empty());
}

TEST_F(QuickActionManagerTest, AnIconOutsideTheListIsLoggedAndABlankOneTakesItsPlace) {
    // Lets error lines through before the action is made, since it is the constructor that logs.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    const QuickAction action("Play", "p", "play", "Icons/Other.png");
    ASSERT_TRUE(action.icon);
    EXPECT_EQ(action.icon->Width(), 1);
    EXPECT_EQ(action.icon->Name(), "Icons/Other.png");
    EXPECT_EQ(Lines("QUICKACTION"), std::vector<std::string>{"Error creating action with icon: Icons/Other.png. Icon must "
                                                             "be from DeveloperData.Instance.QuickActionIcons list."});
}

TEST_F(QuickActionManagerTest, AfterARestartARecordTakesTheListedIconAtItsIndex) {
    QuickActionManager::Init();
    QuickActionManager::AddQuickAction(QuickAction("Shop", "s", "shop", "Icons/Shop.png"));
    // The stored preferences have to outlive the restart while the manager's memory must not.
    // Without ResetForTests the second Init could find the old record with its original icon, and
    // the check below would prove nothing about loading.
    RestartEngine();
    ResetLifecycle();
    QuickActionManager::ResetForTests();
    QuickActionManager::Init();
    QuickAction* loaded = QuickActionManager::GetQuickAction("shop");
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->icon);
    // The record was stored with idx 0, and loading looks that position up in the icon list, where
    // Play.png stands. The name kept under "n" does not decide.
    EXPECT_EQ(loaded->icon->Name(), "Icons/Play.png") << "index 0, not the icon it was made with";
}

TEST_F(QuickActionManagerTest, AStoredListThatDoesNotReadLeavesNone) {
    // Text that is not JSON at all: Init has to carry on with an empty list and not fail.
    Platform::PlayerPrefs::SetString(BaseQuickActionManager::ACTIONS_KEY, "[not, a, map");
    QuickActionManager::Init();
    EXPECT_TRUE(QuickActionManager::Instance().quickActions.empty());
}

class QuickActionWithoutIconsTest : public QuickActionManagerTest {
protected:
    // Clears the list before SetUp writes it to DeveloperData.json. The picture files are still
    // copied; it is the list that lacks them.
    QuickActionWithoutIconsTest() { icons.clear(); }
};

TEST_F(QuickActionWithoutIconsTest, ARecordWhoseIndexTheListLacksKeepsNoIconAndWritesNone) {
    // The index 3 points past the end of an empty list, so the loaded record has no icon.
    Platform::PlayerPrefs::SetString(BaseQuickActionManager::ACTIONS_KEY,
                                     R"({"play": {"Id": "play", "t": "Play", "d": "", "i": "play", "p": "", "n": "x", "idx": 3}})");
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    QuickActionManager::Init();
    QuickAction* loaded = QuickActionManager::GetQuickAction("play");
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->icon);
    EXPECT_EQ(Lines("QUICKACTION").size(), 1u);
    // Updating a record without an icon must pass over the writing of the file.
    QuickActionManager::UpdateQuickAction(*loaded);
    EXPECT_FALSE(fs::exists(IconFile("play.png")));
}

TEST_F(QuickActionManagerTest, AnIntentNeverNamesAFileOutsideTheIconFolder) {
    struct Case {
        std::string intent;
        const char* file;
    };
    // Separators, control characters and the percent sign become %XX, and so do the dots of "..",
    // while the dot in "v1.2" stays. Encoding the percent sign itself keeps an intent that already
    // contains %2F apart from one that contains a slash.
    const Case cases[] = {
        {"play", "play.png"},
        {"../../prefs", "%2E%2E%2F%2E%2E%2Fprefs.png"},
        {"..", "%2E%2E.png"},
        {"a/b\\c", "a%2Fb%5Cc.png"},
        {std::string("nul\0x\n", 6), "nul%00x%0A.png"},
        {"50%", "50%25.png"},
        {"v1.2", "v1.2.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuickAction::IconPathFor(c.intent), IconFile(c.file)) << c.file;
}

TEST_F(QuickActionManagerTest, DeletingAnIconFollowsTheIntentNeverTheStoredPath) {
    QuickActionManager::Init();
    QuickActionManager::AddQuickAction(QuickAction("Play", "p", "play", "Icons/Play.png"));
    const fs::path victim = DataDir() / "keep.txt";
    std::ofstream(victim) << "not an icon";
    json stored = Stored();
    // Points the stored icon path at a file that is no icon. The reset and the second Init make
    // the manager load this altered record.
    stored["play"]["p"] = victim.string();
    Platform::PlayerPrefs::SetString(BaseQuickActionManager::ACTIONS_KEY, stored.dump());
    QuickActionManager::ResetForTests();
    QuickActionManager::Init();
    QuickActionManager::RemoveQuickAction("play");
    // Removal works out the icon's file from the intent "play", so play.png goes and keep.txt
    // stays whatever "p" says.
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_FALSE(fs::exists(IconFile("play.png")));
}

TEST_F(QuickActionManagerTest, AShortcutLinkSetsTheLatestIntentForEveryListenerLateOrNot) {
    QuickActionManager::Init();
    std::vector<std::optional<std::string>> heard;
    QuickActionManager::AddQuickActionListener({"early", [&](const std::optional<std::string>& intent) {
                                                    heard.push_back(intent);
                                                }});
    // Only the quickAction value is passed on; the extra x=1 does not show up in what the listener
    // hears.
    DeeplinkManager::OnDeeplinkActivated("spyglade://open?quickAction=shop&x=1");
    DeeplinkManager::OnDeeplinkActivated("spyglade://open?quickAction=");
    // Two entries and no more: adding the listener before any link had come did not call it. A
    // link with an empty value is still an intent, heard as "" and not as an absent one.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"shop", ""}));
    std::optional<std::string> late;
    QuickActionManager::AddQuickActionListener({"late", [&](const std::optional<std::string>& intent) { late = intent; }});
    // A late listener is called while it is being added, with the newest intent, so it gets "" and
    // not "shop".
    EXPECT_EQ(late, "");
}

TEST_F(QuickActionManagerTest, TheRouterReplaysTheLatestShortcutLinkForSixHundredSeconds) {
    DeeplinkManager::OnDeeplinkActivated("spyglade://open?quickAction=play");
    // Lets 599 seconds pass with the manager not yet started, just inside the 600 for which the
    // router keeps the link. The Init below then receives it although the link came first.
    RunFrames(1, 599);
    QuickActionManager::Init();
    EXPECT_EQ(BaseQuickActionManager::LastIntent, "play") << "replayed to the service that starts late";
    // 599 + 2 = 601 seconds after the link, past the limit, so a new listener gets no replay.
    RunFrames(1, 2);
    RunFrames(1);
    std::vector<DeeplinkManager::LinkData> replayed;
    DeeplinkManager::AddPersistentQuickActionListener(
        {"late", [&](const DeeplinkManager::LinkData& data) { replayed.push_back(data); }});
    EXPECT_TRUE(replayed.empty()) << "forgotten after 600 seconds";
}

TEST(DeeplinkParseTest, ALinkSplitsIntoItsPathAndQueryValuesWithNothingDecoded) {
    using Data = DeeplinkManager::LinkData;
    struct Case {
        const char* link;
        Data data;
    };
    // A link without anything after the scheme gives an empty map. Of two equal names the last
    // wins, which also lets a "path" in the query replace the real one. A name without "=" is
    // dropped, "c=d=e" keeps "d", and what follows a second "?" is left out.
    const Case cases[] = {
        {"spyglade://", {}},
        {"spyglade://store_event?name=abc", {{"path", "store_event"}, {"name", "abc"}}},
        {"spyglade://x?a=1&a=2&b&c=d=e", {{"path", "x"}, {"a", "2"}, {"c", "d"}}},
        {"no-scheme?p=%20+", {{"path", "no-scheme"}, {"p", "%20+"}}},
        {"s://x?a=1?b=2", {{"path", "x"}, {"a", "1"}}},
        {"s://x?path=y", {{"path", "y"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(DeeplinkManager::ParseAbsoluteURL(c.link), c.data) << c.link;
}

class QuickActionPlaceholderTest : public QuickActionManagerTest {
protected:
    // The platform is chosen in the constructor, before SetUp builds the engine, so that the
    // manager picks its placeholder.
    QuickActionPlaceholderTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(QuickActionPlaceholderTest, ThePlaceholderSaysItStartedAndDoesNothingElse) {
    QuickActionManager::Init();
    // The log line shows that the placeholder was the service started; without it, the empty
    // launcher below could also mean that nothing ran.
    EXPECT_EQ(console.WithFirstLine("QuickActionManagerPlaceholder Init").size(), 1u);
    QuickActionManager::AddQuickAction(QuickAction("Play", "p", "play", "Icons/Play.png"));
    EXPECT_TRUE(Platform::AppShortcuts::Launcher().empty());
}

}  // namespace
}  // namespace SdkTests
