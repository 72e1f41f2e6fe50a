#pragma once
// California consent: the static facade over the platform's service (GdprManagerAndroid on
// Android, GdprManagerPlaceholder elsewhere). It keeps the location answered to Init, decides
// whether to ask, opens the popup and records the answer: "OSP.GDPRStatus" (the ConsentStatus) and
// "IABUSPrivacy_String" in the engine's preferences, the IAB US privacy string of four characters
// (version 1, notice given, opted out of sale, covered by the service-provider agreement): "1YNN"
// after consent, "1NYN" after revocation, nothing before the first answer.
//
// A request waits for the answer of its popup; it also ends, the status unchanged, when the popup
// is gone without one (the back button of settings mode destroys it), so later requests are not
// dropped behind it. Main thread.

#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/privacy/BaseGdprManager.h"
#include "sdk/privacy/ConsentStatus.h"

namespace Velmo::Ostrel::Privacy {

class GdprManager {
public:
    static constexpr const char* GDPR_STATUS_KEY = "OSP.GDPRStatus";
    static constexpr const char* CCPA_STRING_KEY = "IABUSPrivacy_String";
    static constexpr const char* ConsentedString = "1YNN";
    static constexpr const char* RevokedString = "1NYN";

    GdprManager() = delete;

    static BaseGdprManager& Instance();
    static void Init();

    static ConsentStatus GetStatus();
    static void SetStatus(ConsentStatus status);
    static void SetCCPAString(const std::string& text);
    static bool ConsentShouldBeRequested();
    static bool HasBeenShownBefore();
    static void ApplyConsent();
    static void RevokeConsent();
    static void OpenPopup() { Instance().OpenPopup(); }
    static bool LoaderHoldRequired();

    static Platform::RoutineHandle AskConsentAsync(bool forced);
    static Platform::Routine AskConsentIEnumerator(bool forced);

    // The open popup, or none.
    static Platform::GameObject* PrivacyPanel() { return _PrivacyPanel.GetOrNull(); }
    static void SetPrivacyPanel(Platform::GameObject* panel) { _PrivacyPanel = Platform::Ref<Platform::GameObject>(panel); }
    static const BaseGdprManager::Location& LocationData() { return _LocationData; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void Answer(ConsentStatus status, const char* ccpaString, const char* line);

    static inline Platform::Ref<Platform::GameObject> _PrivacyPanel;
    static inline BaseGdprManager::Location _LocationData;
    static inline bool _ConsentButtonClicked = false;
    static inline std::unique_ptr<BaseGdprManager> _Instance;
};

}  // namespace Velmo::Ostrel::Privacy
