#include "sdk/android/CloudSaveResult.h"

namespace Velmo::Ostrel::Android {

std::string CloudSaveResultName(int code) {
    switch (static_cast<CloudSaveResult>(code)) {
        case CloudSaveResult::Success: return "Success";
        case CloudSaveResult::InternalError: return "InternalError";
        case CloudSaveResult::BadContainer: return "BadContainer";
        case CloudSaveResult::MissingEntitlement: return "MissingEntitlement";
        case CloudSaveResult::UnknownItem: return "UnknownItem";
        case CloudSaveResult::UserNotSignedIn: return "UserNotSignedIn";
        case CloudSaveResult::AppPermissionDenied: return "AppPermissionDenied";
        case CloudSaveResult::ServiceUnavailable: return "ServiceUnavailable";
        case CloudSaveResult::NetworkError: return "NetworkError";
        case CloudSaveResult::RequestRateLimit: return "RequestRateLimit";
        case CloudSaveResult::QuotaExceeded: return "QuotaExceeded";
        case CloudSaveResult::KeyNotUnique: return "KeyNotUnique";
        case CloudSaveResult::CloudValueChanged: return "CloudValueChanged";
        case CloudSaveResult::AppVersionIncompatible: return "AppVersionIncompatible";
        case CloudSaveResult::PlayGamesConnectionError: return "PlayGamesConnectionError";
        case CloudSaveResult::UnresolvedConflict: return "UnresolvedConflict";
        case CloudSaveResult::ErrorReadingBytes: return "ErrorReadingBytes";
        case CloudSaveResult::ErrorReadingSnapshot: return "ErrorReadingSnapshot";
        case CloudSaveResult::CommitCloseError: return "CommitCloseError";
        case CloudSaveResult::ErrorWritingToSnapshot: return "ErrorWritingToSnapshot";
        case CloudSaveResult::Unknown: return "Unknown";
    }
    return std::to_string(code);
}

}  // namespace Velmo::Ostrel::Android
