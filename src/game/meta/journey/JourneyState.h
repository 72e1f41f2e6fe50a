#pragma once
// The journey's stored record, stored whole by the game's stored values, one JSON member per field.

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyState {
    static constexpr int LastViewedSentinelUnseen = -1;

    // The level index where the journey screen last came to rest; -1 while never seen.
    int LastViewedLevelIndex = LastViewedSentinelUnseen;
    int LastRewardedItemLevel = 0;
    int LastCelebratedItemLevel = 0;
    // The level index naming the theme the player chose.
    int SelectedThemeLevelIndex = 0;
    bool InfoViewShown = false;
    bool Migrated = false;

    // The initial record.
    static JourneyState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(JourneyState, LastViewedLevelIndex, LastRewardedItemLevel, LastCelebratedItemLevel,
                       SelectedThemeLevelIndex, InfoViewShown, Migrated)

}  // namespace ZuvodoRazidav::Meta::Journey
