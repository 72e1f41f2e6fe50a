#pragma once
// The seasonal mushroom event. Built so far: the static queries that the in-level mushroom
// tutorial asks of the stored state and the current season's ladder; the event's instance side
// (its meta-event interfaces) comes with the meta events. Main thread.

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig;
class MushroomEventSeasonConfig;

class MushroomEvent {
public:
    // GameConfig's mushroom event settings; null when there are none.
    static const MushroomEventConfig* Config();
    // The season of the stored SeasonIndex; null without settings or seasons.
    static const MushroomEventSeasonConfig* CurrentSeason();

    // Unlocked, started (a start time of at least 1) and the in-level tutorial not done yet.
    static bool NeedsGameplayOnboarding();
    // Stores that the in-level tutorial is done.
    static void CompleteGameplayOnboarding();
    // The claimed mushrooms (pending ones do not count) pay every step of the current season's
    // ladder. False without a season: there is no ladder to have finished.
    static bool IsAllRewardsClaimed();
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
