// The device scripts built from level records: the first session's and the first levels', small
// records for the order and the pans, the generated level 1 for a script the program can read.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/DeviceScript.h"
#include "platform/io/File.h"
#include "session_script/SessionScript.h"

namespace {

using Json = nlohmann::json;
using Platform::DeviceScript;
using Spyglade::Tools::SessionItem;
using Spyglade::Tools::SessionScript;

Json Item(const Json& data, float x, float y) { return {{"ItemData", data}, {"Position", {x, y}}}; }

TEST(SessionScriptTest, TheItemNearestTheCentreComesFirstTheEarlierOnATie) {
    const Json level = {{"Items",
                         {Item("Far", 5, 5), Item("Near", 1, -1), Item(nullptr, 0, 0), Item("AsNear", -1, 1),
                          Item("Last", 3, 0)}}};
    const std::vector<SessionItem> order = SessionScript::TapOrder(level);
    std::vector<std::string> names;
    for (const SessionItem& item : order) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Far", "AsNear", "Last"})) << "no item data: left out";
    EXPECT_FLOAT_EQ(order[0].x, 1);
    EXPECT_FLOAT_EQ(order[0].y, -1);
}

TEST(SessionScriptTest, ARecordItCannotReadIsRefused) {
    for (const Json& level : {Json::array(), Json{{"Items", Json::array()}}, Json{{"Items", {Item(nullptr, 0, 0)}}},
                              Json{{"Items", {Json{{"ItemData", "Star"}}}}},
                              Json{{"Items", {Json{{"ItemData", "Star"}, {"Position", {1}}}}}},
                              Json{{"Items", {Json{{"ItemData", 3}, {"Position", {1, 2}}}}}}, Json{{"Items", {7}}}})
        EXPECT_THROW(SessionScript::TapOrder(level), std::runtime_error) << level.dump();
}

// The generated level 1: the script reads as a device script, taps the play button before it
// waits for the level's tutorial, taps the six items 1.5 s apart from the one in the middle, and ends with a
// focus loss and quit. The seasonal event's three mushrooms are tapped only when asked.
TEST(SessionScriptTest, Level1sScriptIsADeviceScriptThatPlaysTheLevelThrough) {
    const std::filesystem::path record =
        std::filesystem::path(SPYGLADE_CONTENT_DIR) / "packaged/Resources/EmbeddedLevels/Level01/level01.json";
    const auto worldTapsOf = [](const std::string& text) {
        std::size_t taps = 0;
        const DeviceScript parsed = DeviceScript::Parse(text, "session.script");
        for (const auto& entry : parsed.Entries())
            if (entry.action == DeviceScript::Action::TapWorld) ++taps;
        return taps;
    };
    EXPECT_EQ(worldTapsOf(SessionScript::FirstSession(SessionScript::CollectibleRecord(record, true))), 9u);
    const std::string text = SessionScript::FirstSession(SessionScript::CollectibleRecord(record));
    const DeviceScript script = DeviceScript::Parse(text, "session.script");
    const auto& entries = script.Entries();
    std::vector<const DeviceScript::Entry*> worldTaps;
    int play = -1, levelWait = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DeviceScript::Entry& entry = entries[i];
        if (entry.action == DeviceScript::Action::TapWorld) worldTaps.push_back(&entry);
        if (entry.action == DeviceScript::Action::TapObject && entry.objectName == "PlayButton") play = int(i);
        if (entry.action == DeviceScript::Action::WaitFor && entry.objectName == "Onboarding/CollectHand") levelWait = int(i);
    }
    ASSERT_EQ(worldTaps.size(), 6u);
    EXPECT_EQ(worldTaps[0]->numbers[0], 0);
    EXPECT_EQ(worldTaps[0]->numbers[1], 0) << "level 1's star in the middle";
    for (std::size_t i = 1; i < worldTaps.size(); ++i)
        EXPECT_NEAR(worldTaps[i]->at - worldTaps[i - 1]->at, SessionScript::TapSpacing, 1e-9);
    ASSERT_GE(play, 0);
    EXPECT_LT(play, levelWait);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2].action, DeviceScript::Action::FocusOff);
    EXPECT_EQ(entries.back().action, DeviceScript::Action::Quit);
}

// Levels in one run: each item is brought to the middle by a drag of the same world point before
// its tap; no record, or more than four, is refused.
TEST(SessionScriptTest, FirstLevelsPansToEachItemBeforeItsTap) {
    const Json level = {{"Items", {Item("Near", 1, 0), Item("Far", -30, 40)}}};
    const DeviceScript script = DeviceScript::Parse(SessionScript::FirstLevels({level, level}), "levels.script");
    std::vector<const DeviceScript::Entry*> pans, taps;
    for (const DeviceScript::Entry& entry : script.Entries()) {
        if (entry.action == DeviceScript::Action::PanWorld) pans.push_back(&entry);
        if (entry.action == DeviceScript::Action::TapWorld) taps.push_back(&entry);
    }
    ASSERT_EQ(taps.size(), 4u);
    ASSERT_EQ(pans.size(), taps.size());
    for (std::size_t i = 0; i < taps.size(); ++i) {
        EXPECT_EQ(pans[i]->numbers[0], taps[i]->numbers[0]);
        EXPECT_EQ(pans[i]->numbers[1], taps[i]->numbers[1]);
        EXPECT_GE(taps[i]->at, pans[i]->at + SessionScript::PanSeconds) << "the tap after the drag's end";
        if (i > 0) EXPECT_GT(pans[i]->at, taps[i - 1]->at);
    }
    EXPECT_THROW(SessionScript::FirstLevels({}), std::runtime_error);
    EXPECT_THROW(SessionScript::FirstLevels({level, level, level, level, level}), std::runtime_error);
}

// The vendors' screens: pictured headless, where their vendors answer them; clicked through in the
// window; without an interstitial, neither waited for nor pictured.
TEST(SessionScriptTest, TheVendorsScreensArePicturedAndClickedWhereAPlayerAnswersThem) {
    const Json level = {{"Items", {Item("Star", 0, 0)}}};
    using Spyglade::Tools::SessionOptions;
    struct Case {
        SessionOptions options;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {{}, {"waitfor ConsentForm", "screenshot session-consent.png", "waitfor InterstitialAd",
              "screenshot session-interstitial.png"}},
        {{.clicksVendorScreens = true},
         {"waitfor ConsentForm", "screenshot session-consent.png", "tapobject ConsentAcceptAll", "waitfor InterstitialAd",
          "screenshot session-interstitial.png", "waitfor AdCloseButton", "tapobject AdCloseButton"}},
        {{.interstitial = false}, {"waitfor ConsentForm", "screenshot session-consent.png"}},
    };
    for (const Case& c : cases) {
        const DeviceScript script = DeviceScript::Parse(SessionScript::FirstSession(level, c.options), "session.script");
        std::vector<std::string> lines;
        for (const DeviceScript::Entry& entry : script.Entries()) {
            const bool vendorsScreen =
                entry.objectName.starts_with("Consent") || entry.objectName.starts_with("Interstitial") ||
                entry.objectName.starts_with("Ad") || entry.file == "session-consent.png" ||
                entry.file == "session-interstitial.png";
            if (!vendorsScreen) continue;
            if (entry.action == DeviceScript::Action::WaitFor) lines.push_back("waitfor " + entry.objectName);
            if (entry.action == DeviceScript::Action::TapObject) lines.push_back("tapobject " + entry.objectName);
            if (entry.action == DeviceScript::Action::Screenshot) lines.push_back("screenshot " + entry.file);
        }
        EXPECT_EQ(lines, c.lines) << c.options.clicksVendorScreens << c.options.interstitial;
    }
}

}  // namespace
