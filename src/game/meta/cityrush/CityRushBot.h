#pragma once
// One simulated rival of a race stage, stored inside the race's record: who it is, which scooter
// it rides and the seconds after the stage's start at which it reaches the goal. Its progress is
// never stored; it follows from the clock.

#include <cstdint>
#include <string>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::CityRush {

struct CityRushBot {
    std::string Name;
    int ProfilePictureIndex = 0;
    // At least 1.
    std::int64_t FinishTimeSeconds = 1;
    // 1 .. N among the rivals; the player's row rides 0.
    int VespaColorIndex = 0;

    friend bool operator==(const CityRushBot&, const CityRushBot&) = default;
};
KIVO_PERSISTENT_RECORD(CityRushBot, Name, ProfilePictureIndex, FinishTimeSeconds, VespaColorIndex)

}  // namespace ZuvodoRazidav::Meta::CityRush
