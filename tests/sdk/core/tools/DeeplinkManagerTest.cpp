// The deep-link router: the engine's links at launch and later, store-event installs, the listener
// lists in their order, the latest link held for late listeners and the scene-scoped lists.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "sdk/core/tools/DeeplinkManager.h"
#include "sdk/core/tools/QuickActionManager.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/AnalyticsTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::DeeplinkManager;
using Data = DeeplinkManager::LinkData;

class DeeplinkManagerTest : public AnalyticsTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        options.launchURL = launchURL;
        return options;
    }
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartAnalytics();
        Velmo::Ostrel::GameData::AppsFlyer::EarlyInit();
        ShowInfo();
    }
    // One listener of each list, writing what it hears as "<list>: <link or path>".
    void ListenToAll() {
        DeeplinkManager::AddListener(DeeplinkManager::TextListener("text", [this](const std::string& link) {
            heard.push_back("text: " + link);
        }));
        DeeplinkManager::AddPersistentListener(DeeplinkManager::TextListener(
            "persistent text", [this](const std::string& link) { heard.push_back("persistent text: " + link); }));
        DeeplinkManager::AddListener(
            DeeplinkManager::DataListener("data", [this](const Data& data) { heard.push_back("data: " + data.at("path")); }));
        DeeplinkManager::AddPersistentListener(DeeplinkManager::DataListener(
            "persistent data", [this](const Data& data) { heard.push_back("persistent data: " + data.at("path")); }));
        DeeplinkManager::AddPersistentQuickActionListener(DeeplinkManager::DataListener(
            "shortcut", [this](const Data& data) { heard.push_back("shortcut: " + data.at("quickAction")); }));
    }
    std::vector<json> AttributionEvents(std::string_view name) const {
        std::vector<json> values;
        for (const json& call : Calls("attribution", "event"))
            if (call["name"] == name) values.push_back(call["values"]);
        return values;
    }

    std::string launchURL;
    std::vector<std::string> heard;
};

TEST_F(DeeplinkManagerTest, AStoreEventLinkIsRecordedThenReachesEveryLinkListenerInOrder) {
    DeeplinkManager::Init();
    ListenToAll();
    Engine().OpenDeepLink("spyglade://store_event?name=abc");
    EXPECT_EQ(heard, (std::vector<std::string>{"text: spyglade://store_event?name=abc",
                                                "persistent text: spyglade://store_event?name=abc",
                                                "data: store_event", "persistent data: store_event"}));
    Engine().OpenDeepLink("spyglade://store_event");
    RunFrames(1);
    EXPECT_EQ(Events("store_event_install"), (std::vector<json>{json{{"name", "abc"}}, json{{"name", "unknown"}}}));
    EXPECT_EQ(AttributionEvents("store_event_install"),
              (std::vector<json>{json{{"name", "abc"}}, json{{"name", "unknown"}}}));
    EXPECT_EQ(Lines("DLINK"), (std::vector<std::string>{"spyglade://store_event?name=abc", "Store event install: abc",
                                                         "spyglade://store_event", "Store event install: unknown"}));
    Engine().OpenDeepLink("spyglade://other?name=abc");
    RunFrames(1);
    EXPECT_EQ(Events("store_event_install").size(), 2u) << "only the store_event path records an install";
}

TEST_F(DeeplinkManagerTest, AShortcutLinkReachesOnlyTheShortcutListenerAndLateListenersStillHearIt) {
    DeeplinkManager::Init();
    ListenToAll();
    Engine().OpenDeepLink("spyglade://x?quickAction=play");
    EXPECT_EQ(heard, std::vector<std::string>{"shortcut: play"});
    heard.clear();
    RunFrames(1, 599);
    ListenToAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"text: spyglade://x?quickAction=play",
                                                "persistent text: spyglade://x?quickAction=play", "data: x",
                                                "persistent data: x", "shortcut: play"}))
        << "the latest link is replayed to each late listener";
}

TEST_F(DeeplinkManagerTest, ANewLinkRestartsTheWindowOfTheLatestLink) {
    DeeplinkManager::Init();
    Engine().OpenDeepLink("spyglade://first");
    RunFrames(1, 500);
    Engine().OpenDeepLink("spyglade://second");
    RunFrames(1, 500);
    std::vector<std::string> paths;
    const DeeplinkManager::DataListener late("late", [&](const Data& data) { paths.push_back(data.at("path")); });
    DeeplinkManager::AddPersistentListener(late);
    EXPECT_EQ(paths, std::vector<std::string>{"second"}) << "1000 seconds after the first, 500 after the second";
    RunFrames(1, 101);
    RunFrames(1);
    DeeplinkManager::AddListener(late);
    EXPECT_EQ(paths.size(), 1u) << "forgotten 600 seconds after the second";
}

TEST_F(DeeplinkManagerTest, SceneUnloadsEmptyOnlyTheSceneScopedListsAndAFailingListenerIsIsolated) {
    DeeplinkManager::Init();
    DeeplinkManager::AddPersistentListener(
        DeeplinkManager::TextListener("broken", [](const std::string&) { throw std::runtime_error("listener"); }));
    ListenToAll();
    Engine().Scenes().LoadScene("Next");
    Engine().OpenDeepLink("spyglade://after");
    EXPECT_EQ(heard, (std::vector<std::string>{"persistent text: spyglade://after", "persistent data: after"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: broken method is broken.").size(), 1u);
    heard.clear();
    DeeplinkManager::Init();
    Engine().OpenDeepLink("spyglade://again");
    EXPECT_EQ(heard.size(), 2u) << "a second Init subscribes nothing more";
}

class LaunchedByLinkTest : public DeeplinkManagerTest {
protected:
    LaunchedByLinkTest() { launchURL = "spyglade://store_event?name=launch"; }
};

TEST_F(LaunchedByLinkTest, InitHandlesTheLaunchLinkAndListenersAddedLaterHearIt) {
    DeeplinkManager::Init();
    RunFrames(1);
    EXPECT_EQ(Events("store_event_install"), (std::vector<json>{json{{"name", "launch"}}}));
    ListenToAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"text: spyglade://store_event?name=launch",
                                                "persistent text: spyglade://store_event?name=launch",
                                                "data: store_event", "persistent data: store_event"}));
}

class LaunchedByShortcutTest : public DeeplinkManagerTest {
protected:
    LaunchedByShortcutTest() { launchURL = "spyglade://open?quickAction=play"; }
};

TEST_F(LaunchedByShortcutTest, TheShortcutServiceStartedEarlierHearsTheLaunchLink) {
    Velmo::Ostrel::Tools::QuickActionManager::Init();  // the early phase's last step
    DeeplinkManager::Init();                            // the late phase's
    EXPECT_EQ(Velmo::Ostrel::Tools::Internal::BaseQuickActionManager::LastIntent, "play");
    EXPECT_EQ(Lines("DLINK"), std::vector<std::string>{"spyglade://open?quickAction=play"});
}

}  // namespace
}  // namespace SdkTests
