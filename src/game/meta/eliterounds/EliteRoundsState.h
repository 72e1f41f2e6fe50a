#pragma once
// The arena's stored record. Built so far: what the stored values and the level choice read (the
// arena running, its legacy round index, the queue of levels to play, first = next); the arena
// adds the rest of its state.

#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsState {
    bool IsActive = false;
    int Round = 0;
    std::vector<std::string> LevelQueue;

    // The all-zero record.
    static EliteRoundsState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(EliteRoundsState, IsActive, Round, LevelQueue)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
