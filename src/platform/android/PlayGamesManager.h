#pragma once
// The app's own Java class "com.velmo.playgamesmanager.PlayGamesManager" on the simulated device:
// the player's games account, its sign-in and its cloud strings. Made with the activity; its four
// calls answer through the interface proxies they are given, on the Java thread:
//
//   authenticate(AuthenticationCallback)      onAuthenticationComplete(int): 0 signed in, else a
//   isAuthenticated(AuthenticationCallback)   failure code (SIGN_IN_FAILED)
//   saveStringToCloud(key, value, CloudSaveCallback)   onCloudSaveComplete(int status)
//   loadStringFromCloud(key, CloudLoadCallback)        onCloudLoadComplete(String data, int status)
//
// Cloud statuses: 1 success (a load of a key never saved gives the empty text), -10 not signed in,
// -21 a network error. The account's state is read from "DATA/android/games.json"
// ({"state": "signed-in" | "signed-out" | "cloud-error"}; signed in when the file is absent) at
// every call, and the device-script line "games STATE" writes it. "cloud-error" is signed in, with
// the cloud failing. The account's cloud strings live in "DATA/android/games_cloud.json" (a JSON
// object of texts: copying it into a fresh data folder is a reinstall with the same account);
// every call and answer is a line of "DATA/android/games.jsonl".

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class PlayGamesManager {
public:
    enum class AccountState { SignedIn, SignedOut, CloudError };

    static constexpr std::string_view ClassName = "com.velmo.playgamesmanager.PlayGamesManager";
    static constexpr std::string_view AuthenticationCallback =
        "com.velmo.playgamesmanager.PlayGamesManager$AuthenticationCallback";
    static constexpr std::string_view CloudSaveCallback =
        "com.velmo.playgamesmanager.PlayGamesManager$CloudSaveCallback";
    static constexpr std::string_view CloudLoadCallback =
        "com.velmo.playgamesmanager.PlayGamesManager$CloudLoadCallback";
    static constexpr int SIGNED_IN = 0;
    static constexpr int SIGN_IN_FAILED = 4;
    static constexpr int CLOUD_SUCCESS = 1;
    static constexpr int USER_NOT_SIGNED_IN = -10;
    static constexpr int NETWORK_ERROR = -21;

    static std::shared_ptr<const JavaClass> MakeClass();

    static const char* StateName(AccountState state);
    static std::optional<AccountState> ParseState(std::string_view name);
    // The account as the data folder keeps it.
    static AccountState State();
    static void SetState(AccountState state);
};

}  // namespace Platform
