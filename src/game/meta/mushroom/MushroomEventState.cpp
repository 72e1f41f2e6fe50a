/*
 * Compares the game clock with the stored end; an end of 1000 is active at 999, over at 1000.
 */
#include "game/meta/mushroom/MushroomEventState.h"

#include "kivo/core/tools/timetools/TimeProvider.h"

namespace ZuvodoRazidav::Meta::Mushroom {

bool MushroomEventState::IsDoubleTimeActive() const {
    return IsActive() && Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc() < DoubleExpireUnixTimestamp;
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
