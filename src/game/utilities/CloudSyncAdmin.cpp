/*
 * Logs the call and passes it to the SDK's synchronizer with false, the unforced form; no result
 * comes back to the caller.
 */
#include "game/utilities/CloudSyncAdmin.h"

#include "sdk/cloud/UserDataSynchronizer.h"

namespace ZuvodoRazidav::Utilities {

const Kivo::Core::Logging::DomainLogger& CloudSyncAdmin::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("CloudSyncAdmin", Platform::Color{0.4f, 0.7f, 0.95f, 1});
    return logger;
}

void CloudSyncAdmin::Sync() {
    Logger().Method();
    Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer::SyncUserData(false);
}

}  // namespace ZuvodoRazidav::Utilities
