#pragma once
// The device script of the game's first session, built from the generated record of level 1 (the
// LevelData JSON that make_content writes into Resources/EmbeddedLevels/Level01/level01.json):
// the consent form over the splash, the splash and the home screen pictured, the play button
// tapped, the level's items tapped at their world points about 1.5 s apart (the collect
// tutorial's target first), the success screen's coin button tapped, the interstitial pictured,
// the home screen pictured as the play button counts up, then a focus loss and "quit". One builder
// serves the program's run tests, scripts/play and the first session's benchmark.
//
// The level is read on a worker thread while a headless clock runs ahead of real time, and the
// success screen and the menu come after animations: the script waits for their objects
// ("waitfor") rather than guessing when they come, and so it does for the vendors' screens.
// Headless their vendors answer them; where a player answers them (the window) the script clicks
// "Accept all" and, after its countdown, the interstitial's close button.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Spyglade::Tools {

struct SessionOptions {
    // The script clicks the vendors' buttons (the program runs in the window).
    bool clicksVendorScreens = false;
    // An interstitial comes after the level (the ads vendor has one to show).
    bool interstitial = true;
};

struct SessionItem {
    std::string name;  // its item data's name ("Star")
    float x = 0;
    float y = 0;
};

class SessionScript {
public:
    // Seconds between two item taps.
    static constexpr double TapSpacing = 1.5;
    // The level's items with item data in the order the session taps them: the collect tutorial's
    // target first (the item nearest the level's centre, where the camera starts; the earlier on
    // a tie), then the rest in the record's order. Throws std::runtime_error for a record without
    // items or with an item it cannot read.
    static std::vector<SessionItem> TapOrder(const nlohmann::json& level);

    // The whole script, with comments. Its pictures, in the data folder, in the order they are
    // taken: session-consent.png, -splash, -home, -gameplay, -success, -interstitial (when one
    // comes), -home-before-count and -home-after-count.
    static std::string FirstSession(const nlohmann::json& level, const SessionOptions& options = {});

    // A new player's first levels in one run, one record each in play order (one to four), each
    // with its collectible items alone (the collect tutorials' targets are the nearest of those):
    // the play button; the tutorials of the level answered (the collect tutorial's target first on
    // the first level, a tap ending the item bar's on the second; on the third the rating popup
    // pictured in RatingScreenshots, its fifth star tapped and confirmed, then the zoom tutorial's
    // pinch and the second collect's target first); the level's items, each brought to the screen's
    // middle by a panworld drag of PanSeconds and tapped at its world point, RunTapSpacing apart;
    // the success screen's coin button and the menu again; then a focus loss and "quit". Throws
    // std::runtime_error as TapOrder does, and for no record or more than four.
    static constexpr double PanSeconds = 0.4;
    static constexpr double RunTapSpacing = 1.4;
    static constexpr const char* RatingScreenshots[] = {"levels-rating.png", "levels-rating-five-stars.png"};
    static std::string FirstLevels(const std::vector<nlohmann::json>& levels);

    // The pictures one level of AppendLevel takes, in the data folder; an empty name takes none.
    struct LevelShots {
        std::string gameplay;  // once the gameplay screen is in
        std::string success;   // the success screen with its buttons
        std::string home;      // the menu again, its play button counted up
        std::array<std::string, 2> rating;  // the rating popup (level 3), then its five stars
    };
    // One level as FirstLevels plays it, its lines from `t` on with the tutorials of its number
    // (1-based) in play order (on levels 5 and 7 the hint's and the compass's: once
    // SkillTutorialItems items are found, their claim popup's button, then the skill's button,
    // which uses it, and the hint's item); from level 5 on the view is zoomed in first, so that
    // the items at the level's edge can be brought clear of the buttons. Returns the time its
    // next lines start.
    // A caller's own lines in the level (LevelLines), each written from `t` on when given, returning
    // the time the level goes on.
    static constexpr std::size_t SkillTutorialItems = 3;
    using Lines = std::function<double(std::string& script, double t)>;
    struct LevelLines {
        Lines start;     // once the gameplay screen is in, before the view is zoomed
        Lines midLevel;  // once SkillTutorialItems items are found, after the skill's tutorial there
    };
    static double AppendLevel(std::string& script, double t, int levelNumber, const nlohmann::json& level,
                              const LevelShots& shots, const LevelLines& own = {});
    // One item as AppendLevel finds it: the view dragged for PanSeconds so that the item comes to
    // the screen's middle, then its tap at its world point. Returns the next item's time.
    static double PanAndTap(std::string& script, double t, const SessionItem& item);
    // "at 12.5 ": a line's time, as short as it reads.
    static std::string At(double seconds);
    // "tapworld 1.5 -2  # Star": the tap at an item's world point, the item named after it.
    static std::string TapWorld(const SessionItem& item);

    // A level's record with its collectible items only (the decoys take no taps), as FirstLevels
    // takes them; itemData gives the text of an item's data record by its name. The seasonal
    // event's mushrooms (custom collect key "mushroom") are kept only when asked: while the event
    // is off the level leaves them out. A kept mushroom carries its key as the item's
    // "CustomCollectKey" (IsMushroom).
    static nlohmann::json CollectibleItems(nlohmann::json record,
                                           const std::function<std::string(const std::string&)>& itemData,
                                           bool keepMushrooms = false);
    // The record in that file with its collectible items only, its item records read from
    // "items/" beside it. Throws std::runtime_error for a file it cannot open.
    static nlohmann::json CollectibleRecord(const std::filesystem::path& record, bool keepMushrooms = false);
    // Whether an item of such a record is one of the seasonal event's mushrooms.
    static constexpr const char* MushroomKey = "mushroom";
    static bool IsMushroom(const nlohmann::json& item);
};

}  // namespace Spyglade::Tools
