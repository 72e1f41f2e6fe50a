#include "sdk/android/NativeServicesAndroid.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "platform/android/AppSet.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/android/AuthenticationCallback.h"
#include "sdk/android/CloudLoadCallback.h"
#include "sdk/android/CloudSaveCallback.h"
#include "sdk/android/CloudSaveResult.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/android/OnAppSetIdFailureListener.h"
#include "sdk/android/OnAppSetIdSuccessListener.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Android {

namespace {
using Core::Log;
using Core::Internal::MaskedText;
using Core::Internal::Tag;
using Platform::PlayerPrefs;
using Tools::Internal::Action;
using Tools::Internal::ListenerControlExtensions;
}  // namespace

const Platform::AndroidJavaObject& NativeServicesAndroid::PlayGamesManager() {
    if (_PlayGamesManager.IsNull())
        _PlayGamesManager =
            Platform::AndroidJavaObject(Platform::PlayGamesManager::ClassName, NativeBridgeAndroid::CurrentActivity());
    return _PlayGamesManager;
}

void NativeServicesAndroid::SaveStringToCloud(const std::string& key, const std::string& value,
                                              StatusCallback callback) {
    Log::Info(Tag::CLOUD, "Saving " + key + " to cloud: " + MaskedText(value));
    PlayGamesManager().Call("saveStringToCloud", key, value, std::make_shared<CloudSaveCallback>(std::move(callback)));
}

void NativeServicesAndroid::RetrieveStringFromCloud(const std::string& key, LoadCallback callback) {
    Log::Info(Tag::CLOUD, "Retrieving " + key + " from cloud");
    PlayGamesManager().Call("loadStringFromCloud", key, std::make_shared<CloudLoadCallback>(std::move(callback)));
}

void NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(const std::string& key, LoadCallback callback,
                                                             bool force) {
    EnsureSignedIn(SignedIn("RetrieveStringFromCloud",
                            [key, callback = std::move(callback)](bool signedIn) {
                                if (signedIn)
                                    RetrieveStringFromCloud(key, callback);
                                else
                                    ListenerControlExtensions::SafeInvoke(
                                        callback, std::string(), static_cast<int>(CloudSaveResult::UserNotSignedIn));
                            }),
                   force);
}

bool NativeServicesAndroid::EnsureSignedIn(SignedIn continuation, bool force) {
    if (!force) {
        if (_TriedToAuthenticate) {
            Later(std::move(continuation), _SignInSucceeded);
            return true;
        }
        const bool refused =
            !Core::ConnectionListener::Reachable() || PlayerPrefs::GetInt(SIGN_IN_TRY_COUNT_KEY, 0) >= maxSignInTries;
        if (refused) {
            Later(std::move(continuation), false);
            return true;
        }
    }
    // A caller that comes while a sign-in runs hears its result.
    _Waiting.push_back({std::move(continuation), force});
    if (_IsAuthenticating) return false;
    _IsAuthenticating = true;
    _SignInForced = force;
    Authenticate(StatusCallback("NativeServicesAndroid.OnSignInResult", &OnSignInResult));
    return false;
}

void NativeServicesAndroid::OnSignInResult(int status) {
    _IsAuthenticating = false;
    _TriedToAuthenticate = true;
    _SignInSucceeded = status == 0;
    if (status != 0) {
        if (_SignInForced) {
            Log::Info(Tag::CLOUD, "Authentication failed, but force is true. Proceeding anyway.");
        } else {
            const int count = PlayerPrefs::GetInt(SIGN_IN_TRY_COUNT_KEY, 0) + 1;
            PlayerPrefs::SetInt(SIGN_IN_TRY_COUNT_KEY, count);
            Log::Error(Tag::CLOUD, fmt::format("Authentication failed. Reason: {0}. Try count: {1}", status, count));
        }
    }
    for (const Waiter& waiter : std::exchange(_Waiting, {}))
        ListenerControlExtensions::SafeInvoke(waiter.continuation, status == 0 || waiter.force);
}

void NativeServicesAndroid::Later(SignedIn continuation, bool signedIn) {
    Tools::Misc::MainThreadDispatcher::Enqueue(Action(continuation.Name(), [continuation, signedIn] {
        ListenerControlExtensions::SafeInvoke(continuation, signedIn);
    }));
}

void NativeServicesAndroid::Authenticate(StatusCallback callback) {
    PlayGamesManager().Call("authenticate", std::make_shared<AuthenticationCallback>(std::move(callback)));
}

void NativeServicesAndroid::AlreadyAuthenticated(StatusCallback callback) {
    PlayGamesManager().Call("isAuthenticated", std::make_shared<AuthenticationCallback>(std::move(callback)));
}

void NativeServicesAndroid::GetAppSetId(Tools::Internal::Listener<std::string> callback) {
    // One answer, whichever comes first: the id, the task's failure, the time-out.
    auto answered = std::make_shared<bool>(false);
    auto answer = [callback = std::move(callback), answered](const std::string& id) {
        if (std::exchange(*answered, true)) return;
        ListenerControlExtensions::SafeInvoke(callback, id);
    };
    try {
        const Platform::AndroidJavaObject client = NativeBridgeAndroid::CallStaticMethod<Platform::AndroidJavaObject>(
            Platform::AppSet::ClassName, "getClient", NativeBridgeAndroid::Context());
        const Platform::AndroidJavaObject task = client.Call<Platform::AndroidJavaObject>("getAppSetIdInfo");
        task.Call<Platform::AndroidJavaObject>(
            "addOnSuccessListener",
            std::make_shared<OnAppSetIdSuccessListener>(
                OnAppSetIdSuccessListener::Callback("OnAppSetIdSuccess", [answer](Platform::JavaValue value) {
                    std::string id;
                    try {
                        const Platform::AndroidJavaObject info =
                            Platform::AndroidJavaObject::FromJavaValue(std::move(value));
                        id = info.Call<std::string>("getId");
                        const int scope = info.Call<int>("getScope");
                        Log::Info(Tag::NATIVE, fmt::format("AppSetId: {0}, Scope: {1}", MaskedText(id), scope));
                    } catch (const std::exception&) {
                        id.clear();
                    }
                    answer(id);
                })));
        task.Call<Platform::AndroidJavaObject>(
            "addOnFailureListener", std::make_shared<OnAppSetIdFailureListener>(OnAppSetIdFailureListener::Callback(
                                        "OnAppSetIdFailure", [answer](Platform::JavaValue) { answer(""); })));
        Core::RoutineManager::InvokeAfterSecondsRealtime([answer] { answer(""); }, APP_SET_ID_TIMEOUT);
    } catch (const std::exception&) {
        answer("");
    }
}

void NativeServicesAndroid::ResetForTests() {
    _PlayGamesManager = {};
    _IsAuthenticating = _TriedToAuthenticate = _SignInSucceeded = _SignInForced = false;
    _Waiting.clear();
}

}  // namespace Velmo::Ostrel::Android
