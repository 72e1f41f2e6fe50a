#include "session_script/WeekScript.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/vendors/consent/ConsentFormView.h"
#include "session_script/SessionScript.h"

namespace Spyglade::Tools {

namespace {

// The remote settings that switch on the events the game ships switched off.
constexpr const char* DailyTasksOn = R"(KIVO_daily_task_feature={"Disabled":false,"RequiredLevel":1})";
constexpr const char* RaceOn = R"(KIVO_city_rush_feature={"Disabled":false,"RequiredLevel":1})";
constexpr const char* JourneyOn = R"(KIVO_journey_feature={"Disabled":false})";
constexpr const char* WelcomeBackOn = R"(KIVO_welcome_back_feature={"Disabled":false,"MinAbsenceDays":7,"TempRemoveAdsDays":1})";
// Coins pay for the skills' offers, whose own advertisement buttons are off so that an empty skill
// opens the offer.
constexpr const char* CoinsOn = R"(KIVO_coin_feature={"Disabled":false})";
constexpr const char* HintOfferOn = R"(KIVO_hint_feature={"RewardedButtonDisabled":true})";
constexpr const char* CompassOfferOn = R"(KIVO_compass_feature={"Disabled":false,"RewardedButtonDisabled":true})";
// The seasonal collection for a player past level 1: its mushrooms in the levels of days 3 to 5.
constexpr const char* MushroomsOn = R"(KIVO_mushroom_feature={"Disabled":false,"RequiredLevel":1})";

// Cloud save on the games cloud without its cooldowns: each day's focus loss uploads.
constexpr const char* CloudSaveOn =
    R"(OST_user_data_config={"dbActive":true,"serverSave":false,"daysBeforeInitialSync":0,"secondaryCooldown":0})";

// The level on which the hint's offer sells it: the first after the hint's tutorial level, where
// its uses left are spent: the two its tutorial leaves and the one the race's chest gave on day 2.
constexpr int HintOfferLevel = 6;
constexpr int HintUsesLeft = 3;
// The first level with the seasonal collection on, the first of day 3: its mushroom tutorial.
constexpr int FirstMushroomLevel = 5;

// One day's script as it is written: its header, its lines at their times, its numbered pictures.
class Day {
public:
    Day(int number, const std::string& clock) : _number(number) {
        _script = "#! --clock " + clock + "\n";
        Option("--remote-config", CloudSaveOn);
    }
    void Option(const std::string& name, const std::string& value) { _script += "#! " + name + " " + value + "\n"; }
    void Comment(const std::string& text) { _script += "# " + text + "\n"; }
    void Line(double at, const std::string& text) { _script += SessionScript::At(at) + text + "\n"; }
    // A picture's file name, numbered at the day's end in the order the script takes them (a
    // level's own pictures are named before the lines a caller puts in it).
    std::string Shot(const std::string& name) { return "day" + std::to_string(_number) + Unnumbered + name + ".png"; }
    void Screenshot(double at, const std::string& name) { Line(at, "screenshot " + Shot(name)); }
    // The level with the caller's lines, when given, at its start and once SkillTutorialItems
    // items are found: each writes them through this day from the time given and returns the time
    // the level goes on.
    using Lines = std::function<double(double)>;
    double PlayLevel(double t, int levelNumber, const nlohmann::json& level, const SessionScript::LevelShots& shots,
                     const Lines& start = {}, const Lines& midLevel = {}) {
        const auto own = [](const Lines& lines) -> SessionScript::Lines {
            if (!lines) return {};
            return [&lines](std::string&, double at) { return lines(at); };
        };
        return SessionScript::AppendLevel(_script, t, levelNumber, level, shots, {own(start), own(midLevel)});
    }
    // The same with the level's usual pictures.
    double PlayLevel(double t, int levelNumber, const nlohmann::json& level, const Lines& start = {},
                     const Lines& midLevel = {}) {
        const std::string number = std::to_string(levelNumber);
        SessionScript::LevelShots shots;
        shots.gameplay = Shot("level" + number);
        if (levelNumber == 3) shots.rating = {Shot("rating"), Shot("rating-five-stars")};
        shots.success = Shot("level" + number + "-success");
        shots.home = Shot("home-after-level" + number);
        return PlayLevel(t, levelNumber, level, shots, start, midLevel);
    }
    // The session's lines of an item.
    double PanAndTap(double t, const SessionItem& item) { return SessionScript::PanAndTap(_script, t, item); }
    void TapWorld(double t, const SessionItem& item) { Line(t, SessionScript::TapWorld(item)); }
    // The phone to the background (the stored values saved, the cloud upload, the reminders), then
    // the app's end.
    WeekDay End(double t) {
        Line(t, "focus off");
        Line(t + 0.5, "quit");
        int shots = 0;
        for (std::size_t at = _script.find(Unnumbered); at != std::string::npos; at = _script.find(Unnumbered, at)) {
            char number[16];
            std::snprintf(number, sizeof number, "-%02d-", ++shots);
            _script.replace(at, std::strlen(Unnumbered), number);
        }
        return {"day" + std::to_string(_number), std::move(_script)};
    }

private:
    static constexpr const char* Unnumbered = "-##-";
    int _number;
    std::string _script;
};

// The day's wall clock at start: the week's first morning plus that many days.
std::string Morning(int daysOn) {
    char text[32];
    std::snprintf(text, sizeof text, "2027-03-%02dT08:00:00Z", 1 + daysOn);
    return text;
}

WeekDay FirstDay(const std::vector<nlohmann::json>& levels) {
    Day day(1, WeekScript::FirstMorning);
    day.Comment("Day 1: start-up with consent, levels 1 to 3, the shop tab (tools/session_script --week).");
    day.Comment("The consent vendor's form over the splash (its vendor answers it), the splash, the home screen.");
    day.Line(0, "waitfor " + std::string(Platform::Vendors::ConsentFormView::ObjectName) + " 30");
    day.Screenshot(0.1, "consent");
    day.Screenshot(2, "splash");
    day.Screenshot(5, "home");
    double t = 6.5;
    for (int level = 1; level <= 3; ++level) t = day.PlayLevel(t, level, levels[level - 1]);
    day.Comment("The shop tab, chosen on the bar below its icon: a coin pack bought through the store, its");
    day.Comment("result popup closed; the remove-ads offer stays on the tab, pictured.");
    day.Line(t, "waitfor ShopIcon 60");
    day.Line(t + 1, "tap 165 40");
    day.Screenshot(t + 2, "shop");
    day.Line(t + 2.2, "tapobject com.spyglade.coins.small");
    day.Screenshot(t + 3.5, "coins-bought");
    day.Line(t + 3.7, "tapobject ResultOkButton");
    day.Screenshot(t + 4.5, "remove-ads-offer");
    day.Line(t + 4.7, "tap 540 40");
    day.Screenshot(t + 6, "home-again");
    return day.End(t + 6.5);
}

WeekDay SecondDay(const std::vector<nlohmann::json>& levels) {
    Day day(2, Morning(1));
    // Launched from the reminder the phone showed last: day 1 scheduled it, its id is the app's.
    day.Option("--notification", "latest");
    for (const char* option : {DailyTasksOn, RaceOn, JourneyOn}) day.Option("--remote-config", option);
    day.Comment("Day 2, started from a reminder: the race's pointer at its activator at the launch; its tap opens the race's start screen,");
    day.Comment("over which the journey's information screen comes, then the daily tasks' screen of the day.");
    day.Comment("Then the race: the matchmaking, the race against its rivals with its hint and info popup.");
    day.Comment("Level 4 wins the race's first stage: the race screen won, its chest, the next stage's start;");
    day.Comment("the journey's track steps on to its next theme. Then the finished level task claimed on the");
    day.Comment("activator's screen.");
    day.Line(0, "waitfor CityRushArrow 60");
    day.Screenshot(1, "race-onboarding");
    day.Line(1.2, "tapobject CityRushEventActivator");
    day.Line(1.3, "waitfor ContinueButton 60");
    day.Screenshot(2.5, "journey-info");
    day.Line(2.7, "tapobject ContinueButton");
    day.Line(2.8, "waitfor BonusTask 60");
    day.Screenshot(4.4, "daily-tasks");
    day.Line(4.6, "tapobject CloseButton");
    day.Screenshot(6, "race-start");
    day.Line(6.2, "tapobject StartContinueButton");
    day.Line(6.3, "waitfor MatchmakingPanel 60");
    day.Screenshot(6.7, "race-matchmaking");
    day.Line(6.8, "waitfor RaceInfoButton 60");
    day.Screenshot(8.2, "race-hint");
    day.Line(8.4, "tapobject RaceInfoButton");
    day.Screenshot(9.2, "race-info");
    day.Line(10.5, "tap 540 400");
    day.Line(11.2, "tapobject RaceCloseButton");
    day.Screenshot(12.5, "home");
    // The race's screens come over the menu as the level ends: no picture of the menu before them.
    SessionScript::LevelShots shots;
    shots.gameplay = day.Shot("level4");
    shots.success = day.Shot("level4-success");
    double t = day.PlayLevel(13, 4, levels[3], shots);
    day.Line(t, "waitfor RaceClaimButton 60");
    day.Screenshot(t + 0.5, "race-won");
    day.Line(t + 0.7, "tapobject RaceClaimButton");
    day.Line(t + 1, "waitfor ChestClaimText 60");
    day.Screenshot(t + 1.5, "race-chest");
    day.Line(t + 1.7, "tap 540 960");
    day.Screenshot(t + 2.5, "race-chest-open");
    day.Line(t + 3.5, "tap 540 960");
    day.Line(t + 4, "waitfor StartContinueButton 60");
    day.Screenshot(t + 5.5, "race-next-stage");
    day.Line(t + 5.7, "tapobject StartContinueButton");
    day.Comment("The journey's track has stepped on meanwhile: its new theme comes over the next stage's race");
    day.Comment("screen; a tap takes it, then the race screen is closed over the home in its new theme.");
    day.Line(t + 5.8, "waitfor TapToContinue 60");
    day.Screenshot(t + 7, "journey-theme");
    day.Line(t + 7.2, "tap 540 960");
    day.Line(t + 7.3, "waitfor RaceCloseButton 60");
    day.Screenshot(t + 8.5, "race-stage2");
    day.Line(t + 8.7, "tapobject RaceCloseButton");
    day.Screenshot(t + 10, "home-theme");
    t += 10.2;
    day.Line(t, "tapobject DailyTaskActivator");
    day.Line(t + 0.1, "waitfor BonusTask 60");
    day.Screenshot(t + 1.6, "daily-claimable");
    day.Line(t + 1.8, "tapobject ClaimButton");
    day.Screenshot(t + 4.8, "daily-claimed");
    day.Line(t + 5, "tapobject CloseButton");
    return day.End(t + 6);
}

// The hint runs out and its offer sells it twice: once for coins, once for a rewarded
// advertisement (its vendor's outcome chosen first). The hint's uses left, each showing an item
// the tap at the screen's centre finds, then the offer; the use bought, then the
// offer again. The hint stays with the one use the advertisement gave.
double HintOffers(Day& day, double t) {
    day.Comment("The hint's uses left, each item it shows found; the empty hint's offer bought with coins.");
    for (int use = 0; use < HintUsesLeft; ++use, t += 3) {
        day.Line(t, "tapobject HintButton");
        day.Line(t + 1.5, "tap 540 960");
    }
    day.Line(t, "tapobject HintButton");
    day.Line(t + 0.1, "waitfor CoinsButton 60");
    day.Screenshot(t + 1, "hint-offer");
    day.Line(t + 1.2, "tapobject CoinsButton");
    day.Screenshot(t + 2.5, "hint-bought");
    t += 3;
    day.Comment("The use bought, then the offer again: a rewarded advertisement watched to its end gives a hint.");
    day.Line(t, "tapobject HintButton");
    day.Line(t + 1.5, "tap 540 960");
    t += 3;
    day.Line(t, "tapobject HintButton");
    day.Line(t + 0.1, "waitfor RewardedButton 60");
    day.Screenshot(t + 1, "hint-offer-again");
    day.Line(t + 1.1, "vendor ads success");
    day.Line(t + 1.2, "tapobject RewardedButton");
    day.Line(t + 1.3, "waitfor HintButton 60");
    day.Screenshot(t + 3.5, "hint-rewarded");
    return t + 4;
}

// The record with its seasonal mushrooms alone, or without them.
nlohmann::json Mushrooms(nlohmann::json level, bool alone) {
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& item : level.value("Items", nlohmann::json::array()))
        if (SessionScript::IsMushroom(item) == alone) kept.push_back(item);
    level["Items"] = std::move(kept);
    return level;
}

std::vector<nlohmann::json> WithoutMushrooms(const std::vector<nlohmann::json>& levels) {
    std::vector<nlohmann::json> plain;
    for (const nlohmann::json& level : levels) plain.push_back(Mushrooms(level, false));
    return plain;
}

// The mushrooms from the first'th on, each brought to the screen's middle and tapped.
double Gather(Day& day, double t, const std::vector<SessionItem>& mushrooms, std::size_t first) {
    if (first < mushrooms.size()) day.Comment("The level's seasonal mushrooms.");
    for (std::size_t m = first; m < mushrooms.size(); ++m) t = day.PanAndTap(t, mushrooms[m]);
    return t;
}

// The first morning with the collection on: its onboarding popup, the ladder's intro ending on the
// hint at its info button, the info popup closed by a tap, the ladder closed. Returns when the
// home screen is in.
double CollectionOnboarding(Day& day) {
    day.Comment("The seasonal collection's onboarding popup, its ladder's intro to the hint at the info button,");
    day.Comment("the info popup closed by a tap, the ladder closed: the home screen with the event's activator.");
    day.Line(0, "waitfor MushroomStartButton 60");
    day.Screenshot(1, "mushroom-onboarding");
    day.Line(1.2, "tapobject MushroomStartButton");
    day.Line(1.3, "waitfor MushroomInfoButton 60");
    day.Screenshot(4, "mushroom-intro");
    day.Line(4.2, "tapobject MushroomInfoButton");
    day.Screenshot(5.2, "mushroom-info");
    day.Line(6.5, "tap 540 400");
    day.Line(7, "tapobject MushroomCloseButton");
    return 8.5;
}

// Days 3 to 5: the levels after the first four, coins paying for the skills' offers, each level's
// seasonal mushrooms gathered once its first items are found (the first level's all at its start,
// from its mushroom tutorial on); on day 4 the hint's offer is bought on level 6.
WeekDay LevelDay(int number, const std::vector<nlohmann::json>& levels, int firstLevel, int lastLevel) {
    Day day(number, Morning(number - 1));
    for (const char* option : {CoinsOn, HintOfferOn, CompassOfferOn, MushroomsOn}) day.Option("--remote-config", option);
    day.Comment("Day " + std::to_string(number) + ": levels " + std::to_string(firstLevel) + " to " +
                std::to_string(lastLevel) + ".");
    const bool firstEventDay = firstLevel == FirstMushroomLevel;
    double t = firstEventDay ? CollectionOnboarding(day) : 0;
    if (!firstEventDay) day.Line(0, "waitfor PlayButton 60");
    day.Screenshot(t + 5, "home");
    t += 6.5;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        const nlohmann::json& record = levels[level - 1];
        // The nearest mushroom to the level's middle first: the tutorial's target.
        const nlohmann::json alone = Mushrooms(record, true);
        const std::vector<SessionItem> mushrooms =
            alone["Items"].empty() ? std::vector<SessionItem>{} : SessionScript::TapOrder(alone);
        const bool tutorial = level == FirstMushroomLevel && !mushrooms.empty();
        const auto start = [&](double at) {
            day.Comment("The drag tutorial's instruction, answered by a drag; then the mushroom tutorial's hand over");
            day.Comment("its target, where its camera went, and its explanation closed by a tap.");
            day.Line(at, "waitfor Onboarding/MoveInfo 60");
            day.Line(at + 1, "drag 540 1160 540 760 0.4");
            day.Line(at + 1.5, "waitfor Onboarding/CollectHand 60");
            day.TapWorld(at + 2, mushrooms.front());
            day.Line(at + 2.5, "waitfor Onboarding/MushroomInfo 60");
            day.Screenshot(at + 3, "mushroom-tutorial");
            day.Line(at + 3.5, "tap 540 960");
            // The other mushrooms before the hint's tutorial: the hint shows the nearest item, a
            // mushroom too.
            return Gather(day, at + 4.5, mushrooms, 1);
        };
        const auto midLevel = [&](double at) {
            if (!tutorial) at = Gather(day, at, mushrooms, 0);
            if (level != HintOfferLevel) return at;
            // Back to the level's middle: the hint's camera brings the item nearest to it to the
            // screen's middle, which an item by the level's edge, nearest to a mushroom there, may not reach.
            char middle[48];
            std::snprintf(middle, sizeof middle, "panworld 0 0 %g", SessionScript::PanSeconds);
            day.Line(at, middle);
            return HintOffers(day, at + 1);
        };
        t = day.PlayLevel(t, level, Mushrooms(record, false), tutorial ? Day::Lines(start) : Day::Lines(), midLevel);
    }
    return day.End(t);
}

WeekDay ArenaDay(const std::vector<nlohmann::json>& levels) {
    Day day(6, Morning(5));
    day.Comment("Day 6: past the level order's end the play button opens the arena: its entry, the board,");
    day.Comment("a round of level 1 under the timer; a week on (the board ends on Fridays) its results and their reward.");
    day.Line(0, "waitfor PlayButton 60");
    day.Line(3, "tapobject PlayButton");
    day.Line(3.1, "waitfor EnterButton 30");
    day.Screenshot(4, "arena-enter");
    day.Line(4.5, "tapobject EnterButton");
    day.Screenshot(9, "arena-home");
    day.Line(9.5, "tapobject EliteRoundsActivator");
    day.Screenshot(11.5, "arena-board");
    day.Comment("The board's hint lifts its info button: the info popup, closed by a tap, then the board.");
    day.Line(12, "tapobject InfoButton");
    day.Screenshot(13.5, "arena-info");
    day.Line(15, "tap 540 1880");
    day.Line(16, "tapobject CloseButton");
    day.Line(17.5, "tapobject PlayButton");
    day.Line(17.6, "waitfor EliteRoundsTimer 300");
    day.Screenshot(19.5, "arena-round");
    day.Line(20, "tapobject EliteRoundsTimer");
    double t = 21.5;
    for (const SessionItem& item : SessionScript::TapOrder(levels[0])) {
        day.TapWorld(t, item);
        t += SessionScript::TapSpacing;
    }
    day.Line(t, "waitfor CoinButton 60");
    day.Line(t + 1, "tapobject CoinButton");
    day.Line(t + 1.1, "waitfor PlayButton 60");
    day.Screenshot(t + 3.4, "arena-stars");
    t += 6;
    day.Line(t, "clock +7d");
    day.Line(t + 0.5, "tapobject EliteRoundsActivator");
    day.Line(t + 0.6, "waitfor ClaimButton 30");
    day.Screenshot(t + 1.5, "arena-results");
    day.Line(t + 2, "tapobject ClaimButton");
    day.Screenshot(t + 3.5, "arena-reward");
    day.Line(t + 4, "tap 540 960");
    return day.End(t + 7);
}

WeekDay WelcomeBackDay() {
    // Eight days after the arena's day, which ran a week on: an absence of more than seven.
    Day day(7, Morning(5 + 7 + 8));
    day.Option("--remote-config", WelcomeBackOn);
    day.Comment("Day 7: back after an absence of more than seven days: the welcome-back gift over the home screen,");
    day.Comment("claimed by a tap, then the home screen.");
    day.Line(0, "waitfor TapToClaim 60");
    day.Screenshot(1.5, "welcome-back");
    day.Line(2, "tap 540 960");
    day.Screenshot(4, "home");
    return day.End(5);
}

}  // namespace

std::vector<WeekDay> WeekScript::Build(const std::vector<nlohmann::json>& levels) {
    if (levels.size() != LevelCount) throw std::runtime_error("the week plays levels 1 to 8: eight level records");
    // The collection is on only on days 3 to 5: the other days' levels have no mushrooms.
    const std::vector<nlohmann::json> plain = WithoutMushrooms(levels);
    return {FirstDay(plain),
            SecondDay(plain),
            LevelDay(3, levels, 5, 5),
            LevelDay(4, levels, 6, 6),
            LevelDay(5, levels, 7, 8),
            ArenaDay(plain),
            WelcomeBackDay()};
}

std::vector<std::string> WeekScript::HeaderOptions(const std::string& script) {
    std::vector<std::string> options;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("#! ")) continue;
        const std::string option = line.substr(3);
        const std::size_t space = option.find(' ');
        options.push_back(option.substr(0, space));
        if (space != std::string::npos) options.push_back(option.substr(space + 1));
    }
    return options;
}

}  // namespace Spyglade::Tools
