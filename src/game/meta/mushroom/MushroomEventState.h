#pragma once
// The seasonal mushroom event's stored record ("mushroom_event_state"), one member per field; a
// record stored before a field existed reads that field as zero or false.

#include <cstdint>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::Mushroom {

struct MushroomEventState {
    // The player has reached the required level at least once; never cleared.
    bool IsUnlocked = false;
    // The ladder screen's first intro has been shown.
    bool OnboardingComplete = false;
    // The in-level mushroom tutorial is done.
    bool GameplayOnboardingComplete = false;
    // Unix seconds (UTC) of the current season's start; 0 while never started.
    std::int64_t StartUnixTimestamp = 0;
    // Mushrooms of the current season already claimed into the ladder.
    int Count = 0;
    // Mushrooms committed after levels and not yet claimed.
    int PendingCount = 0;
    // Seasons ended since the first start; selects the season settings.
    int SeasonIndex = 0;
    // Unix seconds (UTC) of the end of double time.
    std::int64_t DoubleExpireUnixTimestamp = 0;

    bool IsActive() const { return IsUnlocked && StartUnixTimestamp > 0; }
    bool IsUnlockedButNeverStarted() const { return IsUnlocked && StartUnixTimestamp == 0; }
    // Active and the game clock strictly before the double time's end.
    bool IsDoubleTimeActive() const;

    // The initial record.
    static MushroomEventState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(MushroomEventState, IsUnlocked, OnboardingComplete, GameplayOnboardingComplete,
                       StartUnixTimestamp, Count, PendingCount, SeasonIndex, DoubleExpireUnixTimestamp)

}  // namespace ZuvodoRazidav::Meta::Mushroom
