#include "sdk/core/BaseUserIdentification.h"

#include <cctype>

#include "platform/lang/Guid.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel {

namespace {
using Core::Log;
using Core::Internal::Tag;
using Platform::PlayerPrefs;
using Tools::Internal::Action;
}  // namespace

std::string BaseUserIdentification::GetLocalId() { return PlayerPrefs::GetString(USER_ID_KEY, ""); }

void BaseUserIdentification::SetLocalId(const std::string& id) { PlayerPrefs::SetString(USER_ID_KEY, id); }

bool BaseUserIdentification::IsLocalVerified() { return PlayerPrefs::GetInt(VERIFICATION_STATUS_KEY, 0) == 1; }

void BaseUserIdentification::SetLocalVerified() {
    SetAuth(Tools::AuthStatus::Authenticated);
    PlayerPrefs::SetInt(VERIFICATION_STATUS_KEY, 1);
}

void BaseUserIdentification::TellListeners(bool verified) { Core::UserIdentification::InvokeUserIDSet(_id, verified); }

void BaseUserIdentification::CheckID() {
    if (Core::ResourceData::GetStore() == Core::Store::Arcade) return;
    _isRequesting = true;
    const std::string localId = GetLocalId();
    _id = localId;
    if (!localId.empty() && IsLocalVerified()) {
        _isVerified = true;
        Log::Info(Tag::CLOUD, "Invoking UserIDSet with local id");
        TellListeners(true);
        return;
    }
    const std::string sharedId = GetSharedId();
    if (sharedId.empty()) {
        if (localId.empty()) {
            GetNativeId({"OnNativeIdRetrieved", this, &BaseUserIdentification::OnNativeIdRetrieved});
        } else {
            SetSharedId(localId);
            Tools::Misc::MainThreadDispatcher::Enqueue(Action("CheckCloudId", [this] { CheckCloudId(); }));
        }
        return;
    }
    if (sharedId != localId) {
        _id = sharedId;
        SetLocalId(sharedId);
    }
    if (!IsSharedVerified()) {
        CheckCloudId();
        return;
    }
    GameData::Analytics::LogUserIdSetEvent(_id, "shared");
    _isVerified = true;
    SetLocalVerified();
    Log::Info(Tag::CLOUD, "Invoking UserIDSet with shared id");
    TellListeners(true);
}

void BaseUserIdentification::OnNativeIdRetrieved(std::string nativeId) {
    _id = IsValidIdFormat(nativeId) ? std::move(nativeId) : Platform::Guid::NewGuid().ToString();
    Log::Info("Native Id", Core::Internal::MaskedText(_id));
    GameData::Analytics::LogUserIdSetEvent(_id, "new");
    SetLocalId(_id);
    SetSharedId(_id);
    Tools::Misc::MainThreadDispatcher::Enqueue(Action("CheckCloudId", [this] { CheckCloudId(); }));
}

bool BaseUserIdentification::IsValidIdFormat(std::string_view id) {
    constexpr std::string_view Shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (id.size() != Shape.size()) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool digit = std::isxdigit(static_cast<unsigned char>(id[i])) != 0;
        if (Shape[i] == '-' ? id[i] != '-' : !digit) return false;
    }
    return true;
}

void BaseUserIdentification::SetAuth(Tools::AuthStatus status) {
    Log::Info("Auth Status", Tools::AuthStatusName(status));
    _userAuthStatus = status;
}

void BaseUserIdentification::OnCloudRetrieveSucceeded(const std::string& cloudId) {
    if (!IsValidIdFormat(cloudId)) {
        SetCloudId(_id);
        return;
    }
    if (cloudId != _id) {
        _id = cloudId;
        SetLocalId(_id);
        SetSharedId(_id);
        GameData::Analytics::LogUserIdSetEvent(_id, "cloud");
    }
    _isVerified = true;
    SetLocalVerified();
    SetSharedVerified();
    Log::Info(Tag::CLOUD, "Invoking UserIDSet with cloud id");
    TellListeners(true);
}

void BaseUserIdentification::OnCloudRetrieveFailed() {
    Log::Info(Tag::CLOUD, "Cloud id retrieve failed");
    TellListeners(false);
}

void BaseUserIdentification::OnCloudSaveSucceeded() {
    _isVerified = true;
    SetLocalVerified();
    SetSharedVerified();
    Log::Info(Tag::CLOUD, "Cloud id save succeeded");
    TellListeners(true);
}

void BaseUserIdentification::OnCloudSaveFailed() {
    Log::Info(Tag::CLOUD, "Cloud id save failed");
    TellListeners(false);
}

void BaseUserIdentification::SetAuthenticationCallback(Tools::Internal::Listener<bool> callback) {
    Core::UserIdentification::ResetUserIDListeners();
    Core::UserIdentification::AddUserIDListener(
        {"OnAuthenticated", [callback = std::move(callback)](std::string, bool success) {
             Tools::Misc::MainThreadDispatcher::Enqueue(Action("Authenticated", [callback, success] {
                 if (callback) callback(success);
             }));
         }});
}

void BaseUserIdentification::SetAuthTracker() {
    SetAuthStatus();
    // A pause from outside the SDK (the player leaving the app) may come back signed in or out.
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"OnPauseStateChanged", [this](bool paused) {
             if (paused && Core::AppPauseTracker::PauseReason() == Core::PauseReason::Unknown) SetAuthStatus();
         }});
}

}  // namespace Velmo::Ostrel
