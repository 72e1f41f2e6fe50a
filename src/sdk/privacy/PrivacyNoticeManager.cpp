/*
 * Opens the notice, waits frame by frame until it is gone and remembers that it was closed.
 * _InfoPopup links the steps: OpenPopup fills it, AskConsentIEnumerator polls it, and ClosePopup
 * empties it, which ends the wait.
 */
#include "sdk/privacy/PrivacyNoticeManager.h"

#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/privacy/PrivacyTemplates.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/ResourceData.h"

namespace Velmo::Ostrel::Privacy {


Platform::RoutineHandle PrivacyNoticeManager::AskConsentAsync(bool forced) {
    return Core::RoutineManager::Invoke(AskConsentIEnumerator(forced));
}

Platform::Routine PrivacyNoticeManager::AskConsentIEnumerator(bool forced) {
    if (InfoPopupSeen() && !forced) co_return;
    OpenPopup();
    while (InfoPopup()) co_yield nullptr;
}

void PrivacyNoticeManager::OpenPopup() {
    // A second call keeps the open notice, so a forced request made meanwhile waits for the same
    // one.
    if (InfoPopup()) return;
    std::shared_ptr<const Platform::Prefab> custom = Core::DeveloperData::Instance().CustomPrivacyPopup;
    _InfoPopup = Platform::Ref<Platform::GameObject>(
        custom ? PrivacyTemplates::InstantiateCustom(custom.get())
               : PrivacyTemplates::InstantiateDefault(Core::ResourceData::Instance().PrivacyPopup.get()));
}

void PrivacyNoticeManager::ClosePopup() {
    Platform::GameObject* popup = InfoPopup();
    if (!popup) return;
    // Recorded on closing, not on opening, so a notice the app quits under is shown again.
    SetInfoPopupSeen(true);
    _InfoPopup = {};
    // _InfoPopup is already empty, so the delayed call needs its own reference, which also copes
    // with the popup being destroyed earlier by something else.
    Platform::Ref<Platform::GameObject> closing(popup);
    Core::RoutineManager::InvokeAfterSecondsRealtime([closing] { Platform::Destroy(closing.GetOrNull()); }, 0);
}

bool PrivacyNoticeManager::InfoPopupSeen() { return Platform::PlayerPrefs::GetInt(INFO_POPUP_SEEN_KEY, 0) == 1; }

void PrivacyNoticeManager::SetInfoPopupSeen(bool seen) {
    Platform::PlayerPrefs::SetInt(INFO_POPUP_SEEN_KEY, seen ? 1 : 0);
}

void PrivacyNoticeManager::ResetForTests() { _InfoPopup = {}; }

}  // namespace Velmo::Ostrel::Privacy
