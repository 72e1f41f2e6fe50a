#pragma once
// The privacy notice of builds without ads: a popup with continue and privacy-policy buttons,
// shown once per installation ("OST.Privacy.InfoPopupSeen" 1 once it was closed). The first
// consent request waits until it is closed. Main thread.

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"

namespace Velmo::Ostrel::Privacy {

class PrivacyNoticeManager {
public:
    static constexpr const char* INFO_POPUP_SEEN_KEY = "OST.Privacy.InfoPopupSeen";

    PrivacyNoticeManager() = delete;

    static Platform::RoutineHandle AskConsentAsync(bool forced);
    static Platform::Routine AskConsentIEnumerator(bool forced);
    static void OpenPopup();
    static void ClosePopup();
    static bool InfoPopupSeen();
    static void SetInfoPopupSeen(bool seen);
    // The open notice, or none.
    static Platform::GameObject* InfoPopup() { return _InfoPopup.GetOrNull(); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline Platform::Ref<Platform::GameObject> _InfoPopup;
};

}  // namespace Velmo::Ostrel::Privacy
