#pragma once
// Tracking authorization: the static facade over the platform's service (NativeConsentAndroid on
// Android, NativeConsentPlaceholder elsewhere), made on first use and kept for the process. It
// reports the status, tells the loader to wait while an undetermined native prompt is pending,
// fetches the advertising id (kept as PrivacyManager's last one) and starts the SDK's loader task
// once the status is known; on Android all of that happens inside Init, with no prompt and no
// "att_status_changed".
//
// Platforms whose service asks (PromptRequired) keep the status listeners, may show a pre-prompt
// popup first (DeveloperData.PreATTPopupActive) and report each opt-in answer with
// "att_status_changed" {"status": name, "popupId": the pre-prompt's template name or none}.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Prefab.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/privacy/AuthorizationStatus.h"
#include "sdk/privacy/BaseNativeConsent.h"

namespace Velmo::Ostrel::Privacy {

class NativeConsentManager {
public:
    using StatusListener = BaseNativeConsent::StatusListener;

    static constexpr const char* ATT_STATUS_CHANGED_EVENT_KEY = "att_status_changed";

    NativeConsentManager() = delete;

    static BaseNativeConsent& Instance();
    static AuthorizationStatus GetAuthorizationStatus() { return Instance().GetAuthorizationStatus(); }
    static bool LoaderHoldRequired();
    static void Init();

    static void AddAuthorizationStatusChangedListener(const StatusListener& listener);
    static void RemoveAuthorizationStatusChangedListener(const StatusListener& listener);
    static void InvokeAuthorizationStatusChanged(AuthorizationStatus status);
    static void HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                    const std::string& errorMessage);
    static void UpdateConversionValue(int value) { Instance().UpdateConversionValue(value); }
    static void OpenSettingsIfDeclined();
    // False while no service was made by Init.
    static bool IsConsentPopupShownBefore();
    // Shows a pre-prompt popup from the app's templates, else the SDK's; with neither, nothing
    // (the callback is not called).
    static void ShowPreATTPopup(const Tools::Internal::Action& callback);
    static const std::optional<std::string>& PreATTTemplateId() { return _PreATTTemplateId; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
    // Tests: the service of a platform that asks and may be denied (Android never is).
    static void SetInstanceForTests(std::unique_ptr<BaseNativeConsent> service) { _Instance = std::move(service); }
private:
    using Templates = std::vector<std::shared_ptr<const Platform::Prefab>>;
    static std::shared_ptr<const Platform::Prefab> GetPreATTTemplate(const Templates& templates);
    static void OptIn();

    static inline std::unique_ptr<BaseNativeConsent> _Instance;
    static inline Tools::Internal::ListenerList<AuthorizationStatus> _AuthorizationStatusChanged;
    static inline std::optional<std::string> _PreATTTemplateId;
};

}  // namespace Velmo::Ostrel::Privacy
