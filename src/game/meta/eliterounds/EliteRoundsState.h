#pragma once
// The arena's stored record. Built so far: what the stored values, the level choice and the level
// mirroring read (the arena running, its legacy round index, the queue of levels to play, first =
// next, and whether the current pass plays mirrored: unset, false or true); the arena adds the
// rest of its state.

#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/types/optional/OptionalValue.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsState {
    bool IsActive = false;
    int Round = 0;
    std::vector<std::string> LevelQueue;
    Kivo::Core::Types::Optional::OptionalValue<bool> FlipLevel;

    // The all-zero record.
    static EliteRoundsState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(EliteRoundsState, IsActive, Round, LevelQueue, FlipLevel)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
