/*
 * Keeps one service slot as a function-local static, so callers share the tracker that its first
 * call sets up.
 */
#include "sdk/gamedata/internal/CountryTierTracker.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::GameData::Internal {

BaseCountryTierTracker& CountryTierTracker::Instance() {
    static Core::Internal::ServiceSlot<BaseCountryTierTracker> slot;
    return slot.Get();
}

}  // namespace Velmo::Ostrel::GameData::Internal
