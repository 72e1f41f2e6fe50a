#pragma once
// The seasonal mushroom event's stored record. Built so far: the fields the in-level tutorial and
// the ladder queries read; the rest of the record comes with the event.

#include <cstdint>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::Mushroom {

struct MushroomEventState {
    // The player has reached the required level at least once; never cleared.
    bool IsUnlocked = false;
    // The in-level mushroom tutorial is done.
    bool GameplayOnboardingComplete = false;
    // Unix seconds (UTC) of the current season's start; 0 while never started.
    std::int64_t StartUnixTimestamp = 0;
    // Mushrooms of the current season already claimed into the ladder.
    int Count = 0;
    // Seasons ended since the first start; selects the season settings.
    int SeasonIndex = 0;

    // The initial record.
    static MushroomEventState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(MushroomEventState, IsUnlocked, GameplayOnboardingComplete, StartUnixTimestamp, Count,
                       SeasonIndex)

}  // namespace ZuvodoRazidav::Meta::Mushroom
