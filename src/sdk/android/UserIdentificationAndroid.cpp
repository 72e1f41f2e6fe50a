/*
 * Passes questions about the player's id to NativeServicesAndroid and brings the answers back to
 * the object. Cloud reads and saves use static callbacks that queue their handling and look up
 * _Instance when it runs, so an answer may arrive after the object that asked is gone. The
 * signed-in query is handled directly, and its status 0 means signed in, while a cloud call
 * reports success as 1.
 */
#include "sdk/android/UserIdentificationAndroid.h"

#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel {

namespace {
using Android::NativeServicesAndroid;
using Core::Log;
using Core::Internal::Tag;
using Tools::Internal::Action;
using Tools::Misc::MainThreadDispatcher;

constexpr int CloudSuccess = 1;
}  // namespace

UserIdentificationAndroid::UserIdentificationAndroid() { _Instance = this; }

UserIdentificationAndroid::~UserIdentificationAndroid() {
    // A newer object may already hold the slot, and destroying the older one must not clear it.
    if (_Instance == this) _Instance = nullptr;
}

void UserIdentificationAndroid::GetNativeId(Tools::Internal::Listener<std::string> callback) {
    NativeServicesAndroid::GetAppSetId({"OnAppSetId", [callback = std::move(callback)](std::string id) {
                                            // Queued rather than called here, so the id and the
                                            // callback are copied into the action.
                                            MainThreadDispatcher::Enqueue(
                                                Action("OnNativeIdRetrieved", [callback, id] { callback(id); }));
                                        }});
}

void UserIdentificationAndroid::CheckCloudId() {
    if (Core::DeveloperData::Instance().UserIdentificationManual.Android) {
        NativeServicesAndroid::AlreadyAuthenticated({"ManualAction", this, &UserIdentificationAndroid::ManualAction});
        return;
    }
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(
        USER_ID_KEY, {"OnCloudRetrieveCompleted", &UserIdentificationAndroid::OnCloudRetrieveCompleted}, false);
}

void UserIdentificationAndroid::ManualAction(int status) {
    // Any status but 0 ends as a failed retrieve without starting a sign-in, which leaves signing
    // in to the player.
    if (status != 0) {
        Log::Info(Tag::CLOUD, "User identification is disabled for Android");
        OnCloudRetrieveFailed();
        return;
    }
    Log::Info(Tag::CLOUD, "User already authenticated");
    NativeServicesAndroid::RetrieveStringFromCloud(
        USER_ID_KEY, {"OnCloudRetrieveCompleted", &UserIdentificationAndroid::OnCloudRetrieveCompleted});
}

void UserIdentificationAndroid::OnCloudRetrieveCompleted(std::string data, int status) {
    MainThreadDispatcher::Enqueue(Action("OnCloudRetrieveCompleted", [data = std::move(data), status] {
        GameData::Analytics::LogUserIdAttemptEvent(status, "retrieve");
        // Looked up when the queued action runs, since the object may be destroyed or replaced in
        // between. The attempt above is logged either way.
        UserIdentificationAndroid* self = _Instance;
        if (!self) return;
        if (status == CloudSuccess)
            self->OnCloudRetrieveSucceeded(data);
        else
            self->OnCloudRetrieveFailed();
    }));
}

void UserIdentificationAndroid::SetCloudId(const std::string& id) {
    NativeServicesAndroid::SaveStringToCloud(
        USER_ID_KEY, id, {"OnCloudSaveCompleted", &UserIdentificationAndroid::OnCloudSaveCompleted});
}

void UserIdentificationAndroid::OnCloudSaveCompleted(int status) {
    MainThreadDispatcher::Enqueue(Action("OnCloudSaveCompleted", [status] {
        GameData::Analytics::LogUserIdAttemptEvent(status, "save");
        UserIdentificationAndroid* self = _Instance;
        if (!self) return;
        if (status == CloudSuccess)
            self->OnCloudSaveSucceeded();
        else
            self->OnCloudSaveFailed();
    }));
}

void UserIdentificationAndroid::Authenticate(Tools::Internal::Listener<bool> callback) {
    // Stored before the read starts, because the read's own callback carries just the cloud's
    // answer and knows nothing of this one.
    SetAuthenticationCallback(std::move(callback));
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(
        USER_ID_KEY, {"OnCloudRetrieveCompleted", &UserIdentificationAndroid::OnCloudRetrieveCompleted}, true);
}

void UserIdentificationAndroid::SetAuthStatus() {
    NativeServicesAndroid::AlreadyAuthenticated(
        {"SetAuthStatus", [](int status) {
             // With no object left the answer is dropped.
             if (UserIdentificationAndroid* self = _Instance)
                 self->SetAuth(status == 0 ? Tools::AuthStatus::Authenticated : Tools::AuthStatus::NotAuthenticated);
         }});
}

}  // namespace Velmo::Ostrel
