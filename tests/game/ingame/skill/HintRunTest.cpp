// A hint as a person uses it in the program: the second level started from the menu with three
// hints owned, the item bar's tutorial answered, the hint button pressed; while the hint points at
// the item nearest the view's middle a tap on another item is turned away, and the tap on the
// hinted item collects it and ends the hint.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ProgramRunFiles.h"
#include "platform/io/File.h"
#include "platform/storage/PreferencesStore.h"
#include "session_script/SessionScript.h"
#include "support/ChildProcess.h"

namespace SkillTests {
namespace {

namespace fs = std::filesystem;
using GameTests::CollectibleItems;
using GameTests::FileLines;
using GameTests::FreshDataFolder;
using GameTests::LineWith;
using Spyglade::Tools::SessionItem;
using Spyglade::Tools::SessionScript;

const fs::path Level02 = fs::path(SPYGLADE_CONTENT_DIR) / "packaged/Resources/EmbeddedLevels/Level02";

// The collectible items of level 2, the one nearest the middle first.
std::vector<SessionItem> Collectibles() {
    const nlohmann::json record = nlohmann::json::parse(Platform::IO::File::ReadAllText(Level02 / "level02.json"));
    return SessionScript::TapOrder(CollectibleItems(record, [](const std::string& name) {
        return Platform::IO::File::ReadAllText(Level02 / "items" / (name + ".json"));
    }));
}

std::string Point(const SessionItem& item) { return std::to_string(item.x) + " " + std::to_string(item.y); }

TEST(HintRunTest, AHintInTheSecondLevelTurnsAwayATapOnAnotherItemAndPlaysItsSounds) {
    const fs::path folder = fs::current_path() / "hint_run";
    const fs::path data = FreshDataFolder(folder, [](Platform::PreferencesStore& prefs) {
        prefs.SetInt("level_index", 1);
        prefs.SetString("hint_skill_state", R"({"SkillType": 0, "Count": 3, "IsUnlocked": true})");
    });
    // The hint points at the item nearest the camera, which starts over the level's middle; the
    // other tap goes to the collectible nearest that one, in view once the camera has come to it.
    const std::vector<SessionItem> items = Collectibles();
    ASSERT_GE(items.size(), 2u);
    const SessionItem& hinted = items[0];
    const SessionItem* other = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const float distance = std::hypot(items[i].x - hinted.x, items[i].y - hinted.y);
        if (distance < nearest) nearest = distance, other = &items[i];
    }
    const fs::path script = folder / "run.script";
    std::ofstream(script) << "at 6.5 tapobject PlayButton\n"
                             "at 6.6 waitfor Onboarding/ItemBarInfo 300\n"
                             "at 7.6 tap 540 1400\n"
                             "at 9 tapobject HintButton\n"
                             "at 12 tapworld " + Point(*other) + "\n"
                             "at 13 tapworld " + Point(hinted) + "\n"
                             "at 15 tapworld " + Point(*other) + "\n"
                             "at 16 focus off\n"
                             "at 16.5 quit\n";
    Testing::ChildProcess game(SPYGLADE_PROGRAM, {"--data-dir", data.string(), "--script", script.string(), "--seconds",
                                                  "300"});
    while (game.ReadLine(120)) {
    }
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    const std::vector<std::string> log = FileLines(data / "kivologs" / "kivo_logs.log");
    // The run, its start sound from the shipped asset, the highlight.
    int at = 0;
    for (const char* text : {"Running skill: HintEffect", "PlayOneTime: hint_start", "HintView->Show"}) {
        const int found = LineWith(log, text, at);
        ASSERT_GE(found, 0) << "no \"" << text << "\" after line " << at;
        at = found;
    }
    // The other item's tap is an empty tap while the hint runs; the hinted item's tap collects it;
    // once the hint is over the same tap on the other item collects that one.
    const int turnedAway = LineWith(log, "PlayOneTime: miss_tap", at);
    const int hintedTaken = LineWith(log, "Item clicked: " + hinted.name + ", isCollectable: True", at);
    ASSERT_GE(turnedAway, 0);
    ASSERT_GT(hintedTaken, turnedAway);
    EXPECT_EQ(LineWith(std::vector<std::string>(log.begin() + at, log.begin() + hintedTaken), "Item clicked"), -1)
        << "no item took a tap before the hinted one";
    const int otherTaken = LineWith(log, "Item clicked: " + other->name + ", isCollectable: True", hintedTaken + 1);
    EXPECT_GT(otherTaken, hintedTaken) << "the other item takes taps again";
}

}  // namespace
}  // namespace SkillTests
