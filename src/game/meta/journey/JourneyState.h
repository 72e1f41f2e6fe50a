#pragma once
// The journey's stored record: where the journey screen last came to rest (-1 while never seen),
// the last item rewarded and celebrated, the theme the player chose (by its level index), whether
// the information screen was handled and whether the start-of-journey latch has run.

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyState {
    static constexpr int LastViewedSentinelUnseen = -1;

    int LastViewedLevelIndex = LastViewedSentinelUnseen;
    int LastRewardedItemLevel = 0;
    int LastCelebratedItemLevel = 0;
    int SelectedThemeLevelIndex = 0;
    bool InfoViewShown = false;
    bool Migrated = false;

    // The initial record.
    static JourneyState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(JourneyState, LastViewedLevelIndex, LastRewardedItemLevel, LastCelebratedItemLevel,
                       SelectedThemeLevelIndex, InfoViewShown, Migrated)

}  // namespace ZuvodoRazidav::Meta::Journey
