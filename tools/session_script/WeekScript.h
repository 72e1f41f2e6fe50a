#pragma once
// The device scripts of a new player's week, one a day, built from the generated level records in
// play order (the collectible items of each with its seasonal mushrooms, as
// SessionScript::CollectibleRecord(record, true) reads them) and the shipped settings. Each day is
// one run of the program in the same data folder; a script's header lines ("#! OPTION VALUE",
// comments to the device script) name the program options of that day: its wall clock at start
// (--clock), a launch from a notification (--notification) and the remote settings
// (--remote-config) that switch on the cloud save without its cooldowns and the events that ship
// switched off. The options every day shares (--seed, --region, the peer and content servers) are
// the runner's.
//
//   day 1  start-up with consent, levels 1 to 3 (the item bar's tutorial, the rating popup and the
//          zoom tutorial on the way, an interstitial after each), the shop tab: a coin pack bought,
//          the remove-ads offer pictured; focus loss (saves, the cloud upload, the reminders), quit
//   day 2  the next morning, launched from the reminder the phone showed last (--notification
//          latest), the daily tasks, the race and the journey switched on: their first screens;
//          level 4 wins the race's first stage (its chest, the next stage) and brings the
//          journey's next theme; its finished task claimed
//   day 3  coins, the skills' offers and the seasonal collection switched on: the collection's
//          onboarding and intro; level 5 with the mushroom tutorial and the hint's tutorial (the
//          hint unlocked and used). On days 3 to 5 each level's three mushrooms are gathered.
//   day 4  level 6: the hint's uses left spent, its offer bought with coins, the use bought
//          spent, the offer again for a rewarded advertisement
//   day 5  levels 7 and 8: the compass's tutorial on level 7; the level order's end
//   day 6  the arena opens: entry, board, a round of level 1, a week on its results and reward
//   day 7  eight days after that: the welcome-back gift over the home screen
//
// Every picture is DATA/dayN-NN-NAME.png, numbered in the order taken.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Spyglade::Tools {

struct WeekDay {
    // "day1" .. "day7": the script is DIR/day1.script.
    std::string name;
    std::string script;
};

class WeekScript {
public:
    // The level records the week plays, levels 1 to 8.
    static constexpr std::size_t LevelCount = 8;
    // The first day's wall clock; each later day starts 24 hours on, the last eight days after
    // the week the one before it ran on to.
    static constexpr const char* FirstMorning = "2027-03-01T08:00:00Z";

    // The seven days. Throws std::runtime_error for another number of records, or as
    // SessionScript::TapOrder does.
    static std::vector<WeekDay> Build(const std::vector<nlohmann::json>& levels);
    // The program options of a day's header lines, word by word in their order ("--clock", the
    // time, ...): what a runner passes to that day's run.
    static std::vector<std::string> HeaderOptions(const std::string& script);
};

}  // namespace Spyglade::Tools
