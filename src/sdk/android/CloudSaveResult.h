#pragma once
// The status codes the app's games manager gives for its cloud saves and loads (its sign-in uses
// 0 for success instead).

#include <string>

namespace Velmo::Ostrel::Android {

enum class CloudSaveResult {
    Success = 1,
    InternalError = -1,
    BadContainer = -2,
    MissingEntitlement = -3,
    UnknownItem = -4,
    UserNotSignedIn = -10,
    AppPermissionDenied = -11,
    ServiceUnavailable = -20,
    NetworkError = -21,
    RequestRateLimit = -22,
    QuotaExceeded = -23,
    KeyNotUnique = -30,
    CloudValueChanged = -31,
    AppVersionIncompatible = -32,
    PlayGamesConnectionError = -40,
    UnresolvedConflict = -41,
    ErrorReadingBytes = -42,
    ErrorReadingSnapshot = -43,
    CommitCloseError = -44,
    ErrorWritingToSnapshot = -45,
    Unknown = -100,
};

// The member's name ("UserNotSignedIn"); a code without a member gives its number.
std::string CloudSaveResultName(int code);

}  // namespace Velmo::Ostrel::Android
