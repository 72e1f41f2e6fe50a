#pragma once
// The device script of the game's first session, built from the generated record of level 1 (the
// LevelData JSON that make_content writes into Resources/EmbeddedLevels/Level01/level01.json):
// the splash and the home screen pictured, the play button tapped, the level's items tapped at
// their world points about 1.5 s apart (the collect tutorial's target first), the success
// screen's coin button tapped, the home screen pictured as the play button counts up, then a focus
// loss and "quit". One builder serves the program's run test and scripts/play.
//
// The level is read on a worker thread while a headless clock runs ahead of real time, and the
// success screen and the menu come after animations: the script waits for their objects
// ("waitfor") rather than guessing when they come.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Spyglade::Tools {

struct SessionItem {
    std::string name;  // its item data's name ("Star")
    float x = 0;
    float y = 0;
};

class SessionScript {
public:
    // Seconds between two item taps.
    static constexpr double TapSpacing = 1.5;
    // The pictures, in the data folder, in the order they are taken.
    static constexpr const char* Screenshots[] = {"session-splash.png", "session-home.png", "session-gameplay.png",
                                                  "session-success.png", "session-home-before-count.png",
                                                  "session-home-after-count.png"};

    // The level's items with item data in the order the session taps them: the collect tutorial's
    // target first (the item nearest the level's centre, where the camera starts; the earlier on
    // a tie), then the rest in the record's order. Throws std::runtime_error for a record without
    // items or with an item it cannot read.
    static std::vector<SessionItem> TapOrder(const nlohmann::json& level);

    // The whole script, with comments.
    static std::string FirstSession(const nlohmann::json& level);
};

}  // namespace Spyglade::Tools
