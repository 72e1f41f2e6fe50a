#pragma once
// Asks a player who denied the platform's tracking authorization, at paced moments right after a
// full-screen ad, to enable tracking in the system settings. The rules, counters and analytics
// are here; the prompt itself is the service's (NativeConsentBeggarAndroid, the placeholder),
// which shows none on this build's platforms.
//
// The settings are the remote value "OST_tracking_enable_popup" (PopupSettings; all -1 when
// missing or unreadable, which switches the prompt off), read at Init and at every successful
// remote-configuration fetch. With a start level of 0 or more the prompt is offered after each
// dismissed interstitial and rewarded interstitial, when CanShowPopup allows: the tracking status
// is Denied and the platform's prompt was shown before; progress >= start_level; interstitial
// impressions >= start_inter_count; progress - the last prompt's level >= interval; progress <
// stop_level, tested in that order.
//
// An offer stores the progress ("OST.TrackingPopup.LastLevel") and the flag "OST.TrackingPopup.Shown",
// and sends "tracking_enable_popup" {"status": 0}; the choice to go to the settings sends status 1
// and pauses the SDK (SettingsOpened) until the app comes back from the system: then the status
// is looked at again and, when tracking is now Authorized, "tracking_popup_accepted" goes out once
// ("OST.TrackingPopup.EventSent") and the offers stop. Asking later sends status -1. Init sends
// "tracking_popup_accepted" for a player who was offered the prompt and is Authorized at start,
// once however many starts follow.
//
// The last step of the SDK's post-privacy start-up. Main thread.

#include <memory>

#include "sdk/core/tools/internal/BaseNativeConsentBeggar.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools {

class NativeConsentBeggar {
public:
    struct PopupSettings {
        int start_level = -1;
        int start_inter_count = -1;
        int interval = -1;
        int stop_level = -1;

        bool operator==(const PopupSettings&) const = default;

        OSTREL_JSON_RECORD(PopupSettings) {
            record.Field("start_level", &PopupSettings::start_level);
            record.Field("start_inter_count", &PopupSettings::start_inter_count);
            record.Field("interval", &PopupSettings::interval);
            record.Field("stop_level", &PopupSettings::stop_level);
        }
    };

    static constexpr const char* POPUP_PARAM_KEY = "OST_tracking_enable_popup";
    static constexpr const char* LAST_POPUP_LEVEL_KEY = "OST.TrackingPopup.LastLevel";
    static constexpr const char* POPUP_SHOWN_KEY = "OST.TrackingPopup.Shown";
    static constexpr const char* EVENT_SENT_KEY = "OST.TrackingPopup.EventSent";

    NativeConsentBeggar() = delete;

    static Internal::BaseNativeConsentBeggar& Instance();
    static void Init();
    static void ShowEnableTrackingPopup();
    static bool CanShowPopup();
    static void SetParamsAndCallbacks();
    static void RemoveCallbacks();
    // The pause-state listener while the player went to the settings.
    static void TrackAuthorizationStatus(bool isPaused);

    static bool IsPopupShown();
    static void SetPopupShown();
    static bool IsEventSent();
    static void SetEventSent();
    static int GetLastPopupLevel();
    static void SetLastPopupLevel(int level);

    static const PopupSettings& Config() { return _config; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
    // Tests: the service of a platform that shows the prompt (neither of this build's does).
    static void SetInstanceForTests(std::unique_ptr<Internal::BaseNativeConsentBeggar> service) {
        _instance = std::move(service);
    }

private:
    static PopupSettings ReadSettings();
    // The host's relay of the system's pause: the resume that ends the visit to the settings.
    static void OnHostPause(bool paused);

    static inline std::unique_ptr<Internal::BaseNativeConsentBeggar> _instance;
    static PopupSettings _config;
};

}  // namespace Velmo::Ostrel::Tools
