/*
 * Turns level records into text scripts that play the game by timed commands, and filters records
 * down to the items a script can collect. FirstSession writes a single first session, while
 * FirstLevels chains up to four levels through AppendLevel, which uses PanAndTap for each item.
 * Both take their items from TapOrder, so the tutorial's target is tapped first. A running time t
 * is passed along and moved past each group of steps, so a step added to a group has to stay below
 * the amount t grows by. Bad records end in exceptions, not in partial scripts.
 */
#include "session_script/SessionScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "platform/vendors/ads/AdView.h"
#include "platform/vendors/consent/ConsentFormView.h"

namespace Spyglade::Tools {

namespace {

// Each check ends in fail, which throws, so the lines after it can rely on the shape already
// tested. The index in the message is the item's place in the record, counted from 0.
SessionItem ReadItem(const nlohmann::json& item, std::size_t index) {
    const auto fail = [&](const char* what) {
        throw std::runtime_error("item " + std::to_string(index) + " of the level record " + what);
    };
    if (!item.is_object()) fail("is not an object");
    const auto data = item.find("ItemData");
    // The type is tested before the text is fetched, since get throws the library's own error on a
    // value that is not a string.
    if (data == item.end() || !data->is_string() || data->get<std::string>().empty()) fail("names no item data");
    const auto position = item.find("Position");
    if (position == item.end() || !position->is_array() || position->size() != 2 || !(*position)[0].is_number() ||
        !(*position)[1].is_number())
        fail("has no position [x, y]");
    return {data->get<std::string>(), (*position)[0].get<float>(), (*position)[1].get<float>()};
}

// %g drops trailing zeros and keeps six significant digits: 3.50 gives "3.5" and 540 gives "540".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A file that cannot be opened throws std::runtime_error; text that is not JSON throws the JSON
// library's parse error instead.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return nlohmann::json::parse(in);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The time is rounded to milliseconds and then printed with six significant digits, followed by
// the space that parts it from the command: 7.1 gives "at 7.1 ".
std::string SessionScript::At(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "at %g ", std::round(seconds * 1000) / 1000);
    return text;
}

std::string SessionScript::TapWorld(const SessionItem& item) {
    return "tapworld " + Number(item.x) + " " + Number(item.y) + "  # " + item.name;
}

// Keeps the record's order except that the item nearest the world's origin comes first. Items at
// (3, 4), (1, 0) and (0, 2) lie 5, 1 and 2 away, so the second is moved up and the result is (1,
// 0), (3, 4), (0, 2). Throws when no item is left to tap.
std::vector<SessionItem> SessionScript::TapOrder(const nlohmann::json& level) {
    // A level that is not an object takes the end iterator here and so falls into the same error
    // as one without "Items".
    const auto items = level.is_object() ? level.find("Items") : level.end();
    if (items == level.end() || !items->is_array() || items->empty())
        throw std::runtime_error("the level record has no items");
    std::vector<SessionItem> order;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        // The session leaves out an item without item data too.
        if (item.is_object() && item.contains("ItemData") && item["ItemData"].is_null()) continue;
        // Passes i, not the size of order, so an error names the item's place in the record even
        // after skipped ones. An item with no "ItemData" key at all is not skipped: ReadItem
        // throws for it.
        order.push_back(ReadItem(item, i));
    }
    if (order.empty()) throw std::runtime_error("the level record has no items with item data");
    std::size_t target = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float distance = std::hypot(order[i].x, order[i].y);
        // The strict comparison keeps the earlier of two items at the same distance.
        if (distance < nearest) {
            nearest = distance;
            target = i;
        }
    }
    // Rotates just the stretch up to and including the target: the target goes to the front, those
    // before it move back by one and those after it stay. With the target already first nothing
    // changes.
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(target),
                order.begin() + static_cast<std::ptrdiff_t>(target) + 1);
    return order;
}

// The steps up to the play button stand at fixed times; from there on they are offsets from t. The
// two options add or leave out steps, and the wording of the script's own comments follows them.
std::string SessionScript::FirstSession(const nlohmann::json& level, const SessionOptions& options) {
    using Platform::Vendors::AdView;
    using Platform::Vendors::ConsentFormView;
    const std::vector<SessionItem> items = TapOrder(level);
    const std::string consentForm(ConsentFormView::ObjectName), interstitial(AdView::InterstitialName);
    std::string script = "# The first session: start-up, level 1 to success and back home (tools/session_script).\n";
    script += "# The consent vendor's form over the splash, as soon as it shows";
    script += options.clicksVendorScreens ? "; the player accepts all.\n" : " (its vendor answers it).\n";
    script += At(0) + "waitfor " + consentForm + " 30\n";
    script += At(0.1) + "screenshot session-consent.png\n";
    if (options.clicksVendorScreens) script += At(0.2) + "tapobject " + std::string(ConsentFormView::AcceptAllName) + "\n";
    script += "# The splash with its loading bar, then the home screen once the splash has faded.\n";
    script += At(2) + "screenshot session-splash.png\n";
    script += At(5) + "screenshot session-home.png\n";
    script += "# The menu hands over to the meta events (0.3 s, then 1.2 s after a launch) before it plays.\n";
    script += At(6.5) + "tapobject PlayButton\n";
    script += "# The level is read on a worker thread; the collect tutorial's hand comes after its pause,\n"
              "# the camera's pan and the dim's fade.\n";
    // Just after the tap on the play button at 6.5. The wait is written at 6.6, the picture at 7.1
    // and the first item's tap at 7.6.
    double t = 6.6;
    script += At(t) + "waitfor Onboarding/CollectHand 300\n";
    script += At(t + 0.5) + "screenshot session-gameplay.png\n";
    t += 1;
    script += "# The items at their world points, the tutorial's target first.\n";
    // Item i is tapped at 7.6 + i * TapSpacing; the loop leaves t one spacing past the last tap,
    // where the success steps begin.
    for (std::size_t i = 0; i < items.size(); ++i, t += TapSpacing)
        script += At(t) + TapWorld(items[i]) + "\n";
    script += "# The success screen's buttons come in after its end picture.\n";
    script += At(t) + "waitfor CoinButton 60\n";
    script += At(t + 0.5) + "screenshot session-success.png\n";
    script += "# The figure beside the end picture a quarter of its wave later.\n";
    script += At(t + 0.8) + "screenshot session-success-wave.png\n";
    script += At(t + 1) + "tapobject CoinButton\n";
    // Moves on to just after the tap on the coin button at t + 1.
    t += 1.1;
    if (options.interstitial) {
        script += "# The interstitial, pictured during its countdown";
        script += options.clicksVendorScreens ? "; the player closes it once its close button comes.\n"
                                              : " (its vendor ends it).\n";
        script += At(t) + "waitfor " + interstitial + " 30\n";
        script += At(t + 0.1) + "screenshot session-interstitial.png\n";
        if (options.clicksVendorScreens) {
            const std::string close(AdView::CloseButtonName);
            // The wait allows for the whole countdown and 30 seconds more.
            script += At(t + 0.2) + "waitfor " + close + " " + Number(static_cast<float>(AdView::CountdownSeconds + 30)) + "\n";
            script += At(t + 0.3) + "tapobject " + close + "\n";
        }
        // Grows by the same amount whether or not the close button's steps were written, so the
        // home screen's steps have the same times in both cases. It has to stay above the 0.3 of
        // the last tap.
        t += 0.4;
    }
    script += "# The main menu again with its play button (gone while the level played): it shows the\n"
              "# finished level, the level's coins fly in, then the button counts up.\n";
    script += At(t) + "waitfor PlayButton 60\n";
    script += At(t + 0.2) + "screenshot session-home-before-count.png\n";
    script += At(t + 4) + "screenshot session-home-after-count.png\n";
    script += "# The phone goes to the background (the stored values are saved), then the app ends.\n";
    script += At(t + 4.5) + "focus off\n";
    script += At(t + 5) + "quit\n";
    return script;
}

// Appends one level's steps from time t and returns the time at which the next may start, with the
// menu's play button ready again. The level number decides which tutorials and popups are
// answered, so it has to match the record. An empty name in shots leaves that screenshot out, and
// the hooks in own are optional.
double SessionScript::AppendLevel(std::string& script, double t, int levelNumber, const nlohmann::json& level,
                                  const LevelShots& shots, const LevelLines& own) {
    const std::vector<SessionItem> items = TapOrder(level);
    // The skill whose tutorial the level runs: the hint's on level 5, the compass's on level 7.
    const std::string skill = levelNumber == 5 ? "HintButton" : levelNumber == 7 ? "CompassButton" : "";
    script += "# Level " + std::to_string(levelNumber) + ": the level is read on a worker thread (a later one from its\n"
              "# downloaded bundle) and the gameplay screen comes in.\n";
    script += At(t) + "tapobject PlayButton\n";
    script += At(t + 0.1) + "waitfor ItemBarToggleButton 300\n";
    t += 0.5;
    if (!shots.gameplay.empty()) script += At(t) + "screenshot " + shots.gameplay + "\n";
    // The hook adds its own lines and returns the time to go on from, which replaces t; a hook
    // that returned its argument unchanged would have its steps overlapped by the next ones.
    if (own.start) t = own.start(script, t);
    if (levelNumber >= 5) {
        // A later level reaches further than the camera goes at its first size: once the loading
        // screen is gone the view is zoomed in, so that an item at its edge comes clear of the buttons.
        script += At(t + 2) + "pinch 540 960 300 700 0.6\n";
        t += 4;
    }
    // The item bar's steps come before the loop, as the dim lasts until a tap and the item taps
    // need it gone.
    if (levelNumber == 2) {
        script += "# The item bar's tutorial lifts the bar over a dim until a tap.\n";
        script += At(t) + "waitfor Onboarding/ItemBarInfo 60\n";
        script += At(t + 1) + "tap 540 1400\n";
        t += 2;
    }
    if (levelNumber == 3) {
        script += "# The rating popup comes before the tutorials: five stars, then confirm.\n";
        script += At(t) + "waitfor StarButton5 60\n";
        if (!shots.rating[0].empty()) script += At(t + 0.5) + "screenshot " + shots.rating[0] + "\n";
        script += At(t + 1) + "tapobject StarButton5\n";
        if (!shots.rating[1].empty()) script += At(t + 1.5) + "screenshot " + shots.rating[1] + "\n";
        script += At(t + 2) + "tapobject ConfirmButton\n";
        script += "# The zoom tutorial waits for a pinch that changes the view's size.\n";
        script += At(t + 2.1) + "waitfor Onboarding/ZoomInfo 60\n";
        script += At(t + 3.1) + "pinch 540 960 300 450 0.5\n";
        // Leaves 0.9 s after the pinch at t + 3.1 before the next step.
        t += 4;
    }
    // The wait for the hand comes before the loop, whose first item is the hand's target because
    // TapOrder put it there.
    const bool targetFirst = levelNumber == 1 || levelNumber == 3;
    if (targetFirst) {
        script += "# The collect tutorial's hand over its target, the item nearest the view's middle.\n";
        script += At(t) + "waitfor Onboarding/CollectHand 300\n";
        t += 0.5;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SessionItem& item = items[i];
        t = PanAndTap(script, t, item);
        // The second collect tutorial moves the camera on to the next item after its target's tap.
        if (i == 0 && levelNumber == 3) t += 1.5;
        // i + 1 is the number of items tapped so far, so this runs once, right after that item. A
        // level with fewer items gets neither the tutorial's steps nor the hook's below.
        if (i + 1 == SkillTutorialItems && !skill.empty()) {
            script += "# The skill's tutorial once " + std::to_string(SkillTutorialItems) +
                      " items are found: its claim popup, then its button lifted over a dim until a tap.\n";
            script += At(t) + "waitfor ClaimButton 30\n";
            script += At(t + 1) + "tapobject ClaimButton\n";
            script += At(t + 2) + "tapobject " + skill + "\n";
            // The hint brings the camera to the item it shows and holds every other tap until that one.
            if (levelNumber == 5) script += At(t + 3.5) + "tap 540 960\n";
            // Clears the last step of either skill, the tap at t + 3.5 on level 5.
            t += 5;
        }
        // Runs after the skill's tutorial at the same item count, with t already moved past it; it
        // does not depend on the level having a skill.
        if (i + 1 == SkillTutorialItems && own.midLevel) t = own.midLevel(script, t);
    }
    script += "# The success screen's buttons come in after its end picture; the interstitial, then the\n"
              "# menu, whose play button counts up before it takes a tap.\n";
    script += At(t) + "waitfor CoinButton 60\n";
    if (!shots.success.empty()) script += At(t + 0.5) + "screenshot " + shots.success + "\n";
    script += At(t + 1) + "tapobject CoinButton\n";
    script += At(t + 1.1) + "waitfor PlayButton 60\n";
    if (!shots.home.empty()) script += At(t + 5) + "screenshot " + shots.home + "\n";
    // Two seconds past the home picture at t + 5; the caller uses this time for the next tap on
    // the play button.
    return t + 7;
}

// Writes two lines, the pan and a tap half a second after the pan ends, and returns the time for
// the next item. RunTapSpacing has to be larger than PanSeconds + 0.5, or the next pan would be
// timed before this tap.
double SessionScript::PanAndTap(std::string& script, double t, const SessionItem& item) {
    // Brought to the screen's middle, the item lies clear of the buttons and the item bar (a
    // tutorial's target lies there already).
    script += At(t) + "panworld " + Number(item.x) + " " + Number(item.y) + " " + Number(static_cast<float>(PanSeconds)) + "\n";
    script += At(t + PanSeconds + 0.5) + TapWorld(item) + "\n";
    return t + RunTapSpacing;
}

// The place in the list gives the level number: the first record is played as level 1. With four
// at most, the steps AppendLevel keeps for level 5 and above are not reached from here.
std::string SessionScript::FirstLevels(const std::vector<nlohmann::json>& levels) {
    if (levels.empty() || levels.size() > 4) throw std::runtime_error("one to four level records are played");
    std::string script =
        "# A new player's first levels in one run (tools/session_script): each from the menu's play\n"
        "# button to its success screen, its tutorials and the rating popup answered.\n";
    double t = 6.5;
    // Names just the two rating pictures, which AppendLevel uses on level 3 alone, so the same
    // shots can be passed for each level.
    const LevelShots shots{{}, {}, {}, {RatingScreenshots[0], RatingScreenshots[1]}};
    for (std::size_t index = 0; index < levels.size(); ++index)
        t = AppendLevel(script, t, static_cast<int>(index) + 1, levels[index], shots);
    script += At(t) + "focus off\n";
    script += At(t + 0.5) + "quit\n";
    return script;
}

// Works on its own copy of the record and replaces its "Items", leaving the other fields as they
// are. itemData returns the JSON text for an item's name and is called once for each item whose
// "ItemData" is a string. Every item needs that key, even if null, because the lookup on a const
// object does not add a missing one.
nlohmann::json SessionScript::CollectibleItems(nlohmann::json record,
                                              const std::function<std::string(const std::string&)>& itemData,
                                              bool keepMushrooms) {
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& item : record["Items"]) {
        if (!item["ItemData"].is_string()) continue;
        const nlohmann::json data = nlohmann::json::parse(itemData(item["ItemData"].get<std::string>()));
        const std::string key = data.value("CustomCollectKey", std::string());
        if (data["ItemType"] != 0) continue;
        // Items without a collect key are kept, those with MushroomKey just on request, and those
        // with another key are dropped.
        if (key.empty()) kept.push_back(item);
        else if (keepMushrooms && key == MushroomKey) {
            kept.push_back(item);
            // The key is copied from the item's data into the record, so that IsMushroom can tell
            // the item later without reading that data again.
            kept.back()["CustomCollectKey"] = key;
        }
    }
    record["Items"] = kept;
    return record;
}

// Looks at the record's item alone, so it relies on the key CollectibleItems copies in; an item
// without the key, or a value that is not an object, gives false.
bool SessionScript::IsMushroom(const nlohmann::json& item) {
    return item.is_object() && item.value("CustomCollectKey", std::string()) == MushroomKey;
}

// The item data is read from an "items" folder beside the record: for "levels/a.json" an item
// named "cup" comes from "levels/items/cup.json". A missing file throws and no record is returned.
nlohmann::json SessionScript::CollectibleRecord(const std::filesystem::path& record, bool keepMushrooms) {
    const std::filesystem::path items = record.parent_path() / "items";
    return CollectibleItems(
        ReadJson(record), [&items](const std::string& name) { return ReadText(items / (name + ".json")); },
        keepMushrooms);
}

}  // namespace Spyglade::Tools
