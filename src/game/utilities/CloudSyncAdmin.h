#pragma once
// Asks the SDK's cloud save to upload the player's changed data where progress was made (a level
// completed, a task reward claimed, event rewards handed out). Main thread.

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Utilities {

class CloudSyncAdmin {
public:
    CloudSyncAdmin() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Without forcing: the SDK uploads when its cooldown rules allow.
    static void Sync();
};

}  // namespace ZuvodoRazidav::Utilities
