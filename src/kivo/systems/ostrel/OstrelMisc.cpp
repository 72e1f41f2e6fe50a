/*
 * Wraps a few unrelated SDK calls as static functions that keep no state; all but the id lookup
 * let SDK exceptions through.
 */
#include "kivo/systems/ostrel/OstrelMisc.h"

#include <exception>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/Exceptions.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/InAppRating.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Kivo::Systems::Ostrel {

using Core::Logging::KivoLogger;

void OstrelMisc::InAppRatingRequest() {
    KivoLogger::Method();
    Velmo::Ostrel::Tools::InAppRating::Request();
}

void OstrelMisc::DeleteUserData(const Velmo::Ostrel::Tools::Internal::Listener<bool>& callback) {
    Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer::DeleteUserData(callback);
}

// The SDK's id is returned from inside the try, so the fallback text is reached only after a
// failure has been logged.
std::string OstrelMisc::UserId() {
    try {
        return Velmo::Ostrel::Core::UserIdentification::GetID();
    } catch (const std::exception& error) {
        KivoLogger::Exception(error);
    } catch (...) {
        // Something thrown that is not a std::exception has no object to log, so a stand-alone
        // exception is built for the logger.
        KivoLogger::Exception(Platform::InvalidOperationException("A non-standard exception was thrown."));
    }
    return "NA";
}

std::optional<bool> OstrelMisc::RemoteConfigFetchStatus() {
    return Velmo::Ostrel::GameData::RemoteConfigManager::FetchStatus();
}

}  // namespace Kivo::Systems::Ostrel
