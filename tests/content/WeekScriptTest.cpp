// The week's device scripts: each day a script the program can read, its header naming the day's
// clock and settings, every item of its levels tapped, its pictures numbered in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/DeviceScript.h"
#include "session_script/WeekScript.h"

namespace {

using Json = nlohmann::json;
using Platform::DeviceScript;
using Spyglade::Tools::WeekDay;
using Spyglade::Tools::WeekScript;

// Eight levels, level N with N + 1 items at x = 100 N + i and three seasonal mushrooms at
// x = 100 N + 50 + m.
constexpr int Mushrooms = 3;
std::vector<Json> Levels() {
    std::vector<Json> levels;
    for (int n = 1; n <= 8; ++n) {
        Json items = Json::array();
        for (int i = 0; i <= n; ++i) items.push_back({{"ItemData", "Item"}, {"Position", {100 * n + i, 5}}});
        for (int m = 0; m < Mushrooms; ++m)
            items.push_back({{"ItemData", "Mushroom"}, {"Position", {100 * n + 50 + m, 5}}, {"CustomCollectKey", "mushroom"}});
        levels.push_back({{"Items", items}});
    }
    return levels;
}

bool IsMushroomTap(const DeviceScript::Entry& entry) {
    return entry.action == DeviceScript::Action::TapWorld && static_cast<int>(entry.numbers[0]) % 100 >= 50;
}

// The header's options of a script, in order ("--clock 2027-03-01T08:00:00Z", ...).
std::vector<std::string> Header(const std::string& script) {
    std::vector<std::string> options;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("#! ")) options.push_back(line.substr(3));
    return options;
}

std::vector<std::string> Remote(const std::string& script) {
    std::vector<std::string> values;
    for (const std::string& option : Header(script))
        if (option.starts_with("--remote-config ")) values.push_back(option.substr(16, option.find('=') - 16));
    return values;
}

TEST(WeekScriptTest, EachDayIsAScriptWithItsClockSettingsLevelsAndNumberedPictures) {
    const std::vector<WeekDay> week = WeekScript::Build(Levels());
    ASSERT_EQ(week.size(), 7u);
    // The day's clock, the events it switches on and the levels whose items it taps.
    struct Expected {
        const char* clock;
        std::set<std::string> settings;
        std::set<int> levels;
    };
    const std::set<std::string> levelDays = {"OST_user_data_config", "KIVO_coin_feature", "KIVO_hint_feature",
                                             "KIVO_compass_feature", "KIVO_mushroom_feature"};
    const std::vector<Expected> expected = {
        {"2027-03-01T08:00:00Z", {"OST_user_data_config"}, {1, 2, 3}},
        {"2027-03-02T08:00:00Z",
         {"OST_user_data_config", "KIVO_daily_task_feature", "KIVO_city_rush_feature", "KIVO_journey_feature"},
         {4}},
        {"2027-03-03T08:00:00Z", levelDays, {5}},
        {"2027-03-04T08:00:00Z", levelDays, {6}},
        {"2027-03-05T08:00:00Z", levelDays, {7, 8}},
        {"2027-03-06T08:00:00Z", {"OST_user_data_config"}, {1}},
        {"2027-03-21T08:00:00Z", {"OST_user_data_config", "KIVO_welcome_back_feature"}, {}},
    };
    for (std::size_t d = 0; d < week.size(); ++d) {
        SCOPED_TRACE(week[d].name);
        EXPECT_EQ(week[d].name, "day" + std::to_string(d + 1));
        ASSERT_FALSE(Header(week[d].script).empty());
        EXPECT_EQ(Header(week[d].script).front(), std::string("--clock ") + expected[d].clock);
        // The runner's reading of the same header: the program's options word by word.
        const std::vector<std::string> options = WeekScript::HeaderOptions(week[d].script);
        ASSERT_GE(options.size(), 2u);
        EXPECT_EQ(options[0], "--clock");
        EXPECT_EQ(options[1], expected[d].clock);
        EXPECT_EQ(options.size(), 2 * Header(week[d].script).size());
        const std::vector<std::string> remote = Remote(week[d].script);
        EXPECT_EQ(std::set<std::string>(remote.begin(), remote.end()), expected[d].settings);
        const DeviceScript script = DeviceScript::Parse(week[d].script, week[d].name + ".script");
        std::map<int, int> taps;  // level number -> items tapped
        std::vector<std::string> shots;
        double last = 0;
        for (const DeviceScript::Entry& entry : script.Entries()) {
            EXPECT_GE(entry.at, last) << "line " << entry.line << " comes before the one above it";
            last = entry.at;
            if (entry.action == DeviceScript::Action::TapWorld) ++taps[static_cast<int>(entry.numbers[0]) / 100];
            if (entry.action == DeviceScript::Action::Screenshot) shots.push_back(entry.file);
        }
        std::set<int> levels;
        for (const auto& [level, count] : taps) {
            levels.insert(level);
            // The mushrooms only while the collection is on.
            const int mushrooms = expected[d].settings.contains("KIVO_mushroom_feature") ? Mushrooms : 0;
            EXPECT_EQ(count, level + 1 + mushrooms) << "level " << level << " has every item tapped once";
        }
        EXPECT_EQ(levels, expected[d].levels);
        ASSERT_FALSE(shots.empty());
        for (std::size_t s = 0; s < shots.size(); ++s) {
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "day%zu-%02zu-", d + 1, s + 1);
            EXPECT_TRUE(shots[s].starts_with(prefix)) << shots[s];
        }
        ASSERT_FALSE(script.Entries().empty());
        EXPECT_EQ(script.Entries().back().action, DeviceScript::Action::Quit);
        EXPECT_EQ(script.Entries()[script.Entries().size() - 2].action, DeviceScript::Action::FocusOff);
    }
}

TEST(WeekScriptTest, OnlyTheSecondDayIsLaunchedFromTheNotificationShownLast) {
    const std::vector<WeekDay> week = WeekScript::Build(Levels());
    for (std::size_t d = 0; d < week.size(); ++d) {
        const std::vector<std::string> header = Header(week[d].script);
        const bool fromNotification =
            std::find(header.begin(), header.end(), "--notification latest") != header.end();
        EXPECT_EQ(fromNotification, d == 1) << week[d].name;
    }
}

// The object a tapobject line taps, a vendor line's role and outcome, or "" for any other line.
std::string Tapped(const DeviceScript::Entry& entry) {
    if (entry.action == DeviceScript::Action::TapObject) return entry.objectName;
    if (entry.action == DeviceScript::Action::Vendor) return "vendor " + entry.vendorRole + " " + entry.vendorOutcome;
    return "";
}

TEST(WeekScriptTest, TheHintsOfferIsBoughtWithCoinsThenWithARewardedAdvertisementInsideLevelSix) {
    const std::vector<WeekDay> week = WeekScript::Build(Levels());
    const DeviceScript script = DeviceScript::Parse(week[3].script, "day4.script");
    // The taps from the level's play button to its success screen's coin button, with the level's
    // items found before and after the offers.
    std::vector<std::string> taps;
    int itemsBefore = 0, itemsAfter = 0, mushrooms = 0;
    bool inLevel = false;
    for (const DeviceScript::Entry& entry : script.Entries()) {
        const std::string tapped = Tapped(entry);
        if (tapped == "PlayButton") inLevel = true;
        if (tapped == "CoinButton") inLevel = false;
        if (!inLevel) continue;
        // The mushrooms count before the hint's first use only: it would show one of them.
        if (IsMushroomTap(entry)) mushrooms += taps.size() == 1 ? 1 : 0;
        else if (entry.action == DeviceScript::Action::TapWorld) ++(taps.size() > 1 ? itemsAfter : itemsBefore);
        if (!tapped.empty()) taps.push_back(tapped);
    }
    // The hint's three uses left (two from its tutorial, one from the race's chest), then its offer.
    const std::vector<std::string> expected = {"PlayButton", "HintButton",  "HintButton", "HintButton",
                                               "HintButton", "CoinsButton", "HintButton", "HintButton",
                                               "vendor ads success", "RewardedButton"};
    EXPECT_EQ(taps, expected);
    EXPECT_EQ(itemsBefore, 3);
    EXPECT_EQ(itemsAfter, 4);
    EXPECT_EQ(mushrooms, Mushrooms);
    // No other day opens the offer.
    for (std::size_t d = 0; d < week.size(); ++d) {
        if (d == 3) continue;
        EXPECT_EQ(week[d].script.find("CoinsButton"), std::string::npos) << week[d].name;
    }
}

// Day 3 opens with the collection's onboarding; level 5's mushroom tutorial target (the mushroom
// nearest the middle) is tapped first, at the tutorial's hand; the hint's tutorial waits for three
// of the level's own items, the mushrooms aside, all of which are found before it.
TEST(WeekScriptTest, TheCollectionsFirstLevelTapsTheMushroomTutorialsTargetFirst) {
    const DeviceScript script = DeviceScript::Parse(WeekScript::Build(Levels())[2].script, "day3.script");
    const auto& entries = script.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().action, DeviceScript::Action::WaitFor);
    EXPECT_EQ(entries.front().objectName, "MushroomStartButton");
    const DeviceScript::Entry* firstWorldTap = nullptr;
    bool handSeen = false;
    int items = 0, itemsAtClaim = -1, mushroomsAtClaim = -1, mushrooms = 0;
    for (const DeviceScript::Entry& entry : entries) {
        if (entry.action == DeviceScript::Action::WaitFor && entry.objectName == "Onboarding/CollectHand") handSeen = true;
        if (entry.action == DeviceScript::Action::WaitFor && entry.objectName == "ClaimButton") {
            itemsAtClaim = items;
            mushroomsAtClaim = mushrooms;
        }
        if (entry.action != DeviceScript::Action::TapWorld) continue;
        if (!firstWorldTap) {
            EXPECT_TRUE(handSeen) << "the target is tapped once the hand shows";
            firstWorldTap = &entry;
        }
        ++(IsMushroomTap(entry) ? mushrooms : items);
    }
    ASSERT_NE(firstWorldTap, nullptr);
    EXPECT_EQ(firstWorldTap->numbers[0], 550) << "level 5's nearest mushroom first";
    EXPECT_EQ(itemsAtClaim, 3);
    EXPECT_EQ(mushroomsAtClaim, Mushrooms) << "every mushroom before the hint's tutorial shows the nearest item";
}

TEST(WeekScriptTest, AWeekNeedsTheEightLevels) {
    std::vector<Json> levels = Levels();
    levels.pop_back();
    EXPECT_THROW(WeekScript::Build(levels), std::runtime_error);
    levels = Levels();
    levels[4] = {{"Items", Json::array()}};
    EXPECT_THROW(WeekScript::Build(levels), std::runtime_error);
}

}  // namespace
