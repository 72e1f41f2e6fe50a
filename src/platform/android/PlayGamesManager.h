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
// The account's cloud strings live in the games cloud, the peer "games-cloud" (PeerEndpoints.h;
// tools/peer_server), under the device's games account (DeviceProfile::gamesAccount, one by
// default, so two data folders are two devices of one player): a load is a GET and a save a PUT of
// the peer's base address + "/games-cloud/" + account + "/" + key, sent on the main thread (the
// call's thread) with a time-out of CLOUD_TIMEOUT seconds on the engine's clock.
//
// Cloud statuses: 1 success (200 with a body gives the text, a load of a key never saved (404) the
// empty text), -10 not signed in, -20 the cloud answered 5xx, -21 no connection, a time-out, or the
// account's cloud failing, -43 a load's empty or cut body, -1 any other answer. The account's state
// is read from "DATA/android/games.json" ({"state": "signed-in" | "signed-out" | "cloud-error"};
// signed in when the file is absent) at every call, and the device-script line "games STATE"
// writes it. "cloud-error" is signed in, with the cloud failing (no request goes out). Every call
// and answer is a line of "DATA/android/games.jsonl".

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
    static constexpr int INTERNAL_ERROR = -1;
    static constexpr int SERVICE_UNAVAILABLE = -20;
    static constexpr int NETWORK_ERROR = -21;
    static constexpr int ERROR_READING_SNAPSHOT = -43;
    // The peer's name in the endpoint setting, and the time-out of its requests in seconds.
    static constexpr std::string_view PEER = "games-cloud";
    static constexpr int CLOUD_TIMEOUT = 5;

    static std::shared_ptr<const JavaClass> MakeClass();

    static const char* StateName(AccountState state);
    static std::optional<AccountState> ParseState(std::string_view name);
    // The account as the data folder keeps it.
    static AccountState State();
    static void SetState(AccountState state);
};

}  // namespace Platform
