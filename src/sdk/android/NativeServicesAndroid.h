#pragma once
// The app's Java games manager and Google Play services' App Set ID, for the SDK's Android user
// identification and cloud save.
//
// Cloud strings: SaveStringToCloud and RetrieveStringFromCloud ask the games manager
// (com.velmo.playgamesmanager.PlayGamesManager, made with the activity on first use) and answer
// with its status code (CloudSaveResult.h) on the main thread. RetrieveStringFromCloudAfterAuth
// makes sure of a sign-in first (EnsureSignedIn).
//
// EnsureSignedIn(continuation, force) runs the continuation on the main thread with whether the
// player is signed in. One sign-in runs at a time; callers that come while it runs wait for it and
// all hear its result. Without force, no sign-in is started once one has finished in this process
// (the continuation hears that one's result), while the device is offline before any has, or once
// "OST.AndroidSignInTryCount" failed ones have reached maxSignInTries: the continuation then hears
// false. A forced caller goes on after a failed sign-in as if signed in. Only failed unforced
// sign-ins count.
//
// GetAppSetId answers once on the main thread: the App Set ID, or the empty text when it cannot be
// read, the task fails or no answer comes within APP_SET_ID_TIMEOUT seconds of realtime.
//
// Log lines show ids and stored values masked (Internal::MaskedText). Main thread only.

#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Android {

class NativeServicesAndroid {
public:
    using StatusCallback = Tools::Internal::Listener<int>;
    using LoadCallback = Tools::Internal::Listener<std::string, int>;
    using SignedIn = Tools::Internal::Listener<bool>;

    static constexpr const char* SIGN_IN_TRY_COUNT_KEY = "OST.AndroidSignInTryCount";
    static constexpr int maxSignInTries = 2;
    static constexpr float APP_SET_ID_TIMEOUT = 10.0f;

    NativeServicesAndroid() = delete;

    static const Platform::AndroidJavaObject& PlayGamesManager();

    static void SaveStringToCloud(const std::string& key, const std::string& value, StatusCallback callback);
    static void RetrieveStringFromCloud(const std::string& key, LoadCallback callback);
    // A sign-in that the player is not signed in after ends the read as a failed one: the callback
    // gets the empty text and UserNotSignedIn.
    static void RetrieveStringFromCloudAfterAuth(const std::string& key, LoadCallback callback, bool force);
    // True when no sign-in was started (the continuation hears the known or refused result).
    static bool EnsureSignedIn(SignedIn continuation, bool force);
    static void Authenticate(StatusCallback callback);
    static void AlreadyAuthenticated(StatusCallback callback);
    static void GetAppSetId(Tools::Internal::Listener<std::string> callback);

    static bool IsAuthenticating() { return _IsAuthenticating; }
    static bool TriedToAuthenticate() { return _TriedToAuthenticate; }

    static void ResetForTests();

private:
    struct Waiter {
        SignedIn continuation;
        bool force;
    };

    static void OnSignInResult(int status);
    static void Later(SignedIn continuation, bool signedIn);

    static inline Platform::AndroidJavaObject _PlayGamesManager;
    static inline bool _IsAuthenticating = false;
    static inline bool _TriedToAuthenticate = false;
    // The result of the sign-in that finished, for unforced callers that come after it.
    static inline bool _SignInSucceeded = false;
    static inline bool _SignInForced = false;
    static inline std::vector<Waiter> _Waiting;
};

}  // namespace Velmo::Ostrel::Android
