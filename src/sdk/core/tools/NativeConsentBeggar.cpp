/*
 * Offers players who denied tracking a popup that leads to the settings, and checks on their
 * return whether permission was given. Init registers the offer with the ad-dismissed events;
 * ShowEnableTrackingPopup then runs after such an ad, and CanShowPopup decides whether it is due.
 * Going to the settings holds the SettingsOpened pause until TrackAuthorizationStatus ends it. The
 * limits live in _config, while the shown and sent flags and the level of the last offer are kept
 * in PlayerPrefs across starts.
 */
#include "sdk/core/tools/NativeConsentBeggar.h"

#include "platform/lang/InvariantText.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/tools/TrackingPopupStatus.h"
#include "sdk/core/tools/internal/InternalLocalization.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/AdType.h"
#include "sdk/privacy/NativeConsentManager.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Platform::PlayerPrefs;
using Privacy::AuthorizationStatus;
using Privacy::NativeConsentManager;

// One shared listener, so RemoveCallbacks hands over the same object that SetParamsAndCallbacks
// registered.
const Internal::Action& OfferListener() {
    static const Internal::Action listener("NativeConsentBeggar.ShowEnableTrackingPopup",
                                           &NativeConsentBeggar::ShowEnableTrackingPopup);
    return listener;
}

const Internal::Listener<bool>& TrackingListener() {
    static const Internal::Listener<bool> listener("NativeConsentBeggar.TrackAuthorizationStatus",
                                                   &NativeConsentBeggar::TrackAuthorizationStatus);
    return listener;
}

void LogStatus(TrackingPopupStatus status) {
    GameData::Analytics::LogEvent("tracking_enable_popup",
                                  {GameData::EventParam("status", static_cast<int>(status))});
}

void LogAccepted() { GameData::Analytics::LogEvent("tracking_popup_accepted"); }

// A flag that was never stored reads as 0 and counts as not set.
bool FlagSet(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }
}  // namespace

NativeConsentBeggar::PopupSettings NativeConsentBeggar::_config;

Internal::BaseNativeConsentBeggar& NativeConsentBeggar::Instance() {
    if (!_instance) _instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseNativeConsentBeggar>();
    return *_instance;
}

NativeConsentBeggar::PopupSettings NativeConsentBeggar::ReadSettings() {
    return GameData::RemoteConfigManager::GetJsonClass<PopupSettings>(POPUP_PARAM_KEY, PopupSettings{});
}

void NativeConsentBeggar::Init() {
    if (NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Authorized) {
        // Permission may have been given after an offer without being counted, for example while
        // the app was closed. The accepted event is then logged here, and the stored flag keeps
        // later starts from repeating it.
        if (!IsPopupShown() || IsEventSent()) return;
        LogAccepted();
        SetEventSent();
    }
    SetParamsAndCallbacks();
    // Replaces the limits after a remote fetch, so the next dismissed ad is judged by the new
    // values.
    GameData::RemoteConfigManager::AddFetchListener(
        Internal::Action("NativeConsentBeggar.ReadSettings", [] { _config = ReadSettings(); }));
}

void NativeConsentBeggar::SetParamsAndCallbacks() {
    _config = ReadSettings();
    // A negative start_level means no offers: nothing is registered, and listeners from an earlier
    // call are taken back.
    if (_config.start_level < 0) {
        RemoveCallbacks();
        return;
    }
    Monetization::AdCallbacks::AddPersistentInterstitialAdDismissedListener(OfferListener());
    Monetization::AdCallbacks::AddPersistentRewardedInterAdDismissedListener(OfferListener());
}

void NativeConsentBeggar::RemoveCallbacks() {
    Monetization::AdCallbacks::RemovePersistentInterstitialAdDismissedListener(OfferListener());
    Monetization::AdCallbacks::RemovePersistentRewardedInterAdDismissedListener(OfferListener());
}

bool NativeConsentBeggar::CanShowPopup() {
    // Only a player who has seen the consent popup and whose status is Denied qualifies; any other
    // status ends the check.
    if (NativeConsentManager::GetAuthorizationStatus() != AuthorizationStatus::Denied ||
        !NativeConsentManager::IsConsentPopupShownBefore())
        return false;
    const int progress = Core::UserData::GetProgress();
    if (progress < _config.start_level) return false;
    if (GameData::Analytics::GetImpressionCount(Monetization::AdType::Inter) < _config.start_inter_count) return false;
    // With an interval of 5 and the last offer at level 10, level 14 is refused and 15 passes.
    // Before the first offer the last level reads 0, so progress must reach the interval itself as
    // well as start_level.
    if (progress - GetLastPopupLevel() < _config.interval) return false;
    // The upper limit is exclusive: with a stop_level of 30, the last level that can show the
    // offer is 29.
    return progress < _config.stop_level;
}

void NativeConsentBeggar::ShowEnableTrackingPopup() {
    if (!CanShowPopup()) return;
    // Recorded before the popup opens, so an offer counts even if the app ends while it is on
    // screen.
    SetLastPopupLevel(Core::UserData::GetProgress());
    SetPopupShown();
    LogStatus(TrackingPopupStatus::Shown);
    const std::string title = Platform::InvariantText::ToUpper(Internal::InternalLocalization::GetText("EnableTrackingTitle"));
    const std::string message = Internal::InternalLocalization::GetText("EnableTrackingText");
    Instance().ShowEnableTrackingPopup(
        title, message, Internal::Action("NativeConsentBeggar.GoToSettings", [] {
            LogStatus(TrackingPopupStatus::GoToSettings);
            // The pause cause is raised before the listeners are added, because
            // TrackAuthorizationStatus ignores calls while SettingsOpened is not held.
            Core::AppPauseTracker::NotifyPause(Core::PauseReason::SettingsOpened);
            Core::AppPauseTracker::AddPauseStateChangedListener(TrackingListener());
            Core::BaseHostManager::AddPauseListener({"NativeConsentBeggar.OnHostPause", &NativeConsentBeggar::OnHostPause});
        }),
        Internal::Action("NativeConsentBeggar.AskLater", [] { LogStatus(TrackingPopupStatus::AskLater); }));
}

void NativeConsentBeggar::OnHostPause(bool paused) {
    // The system's own pause for the settings page is absorbed by SettingsOpened, so the pause
    // tracker's state never changes for it: the resume comes from the host.
    if (!paused) TrackAuthorizationStatus(false);
}

void NativeConsentBeggar::TrackAuthorizationStatus(bool isPaused) {
    // The pause tracker and the host can both report the same return. The first report releases
    // SettingsOpened below, so a second one stops here and the event is not logged twice.
    if (isPaused || !Core::HasAny(Core::AppPauseTracker::PauseReason(), Core::PauseReason::SettingsOpened)) return;
    // Both listeners are removed before the resume, so the state change it causes does not lead
    // back into this method.
    Core::AppPauseTracker::RemovePauseStateChangedListener(TrackingListener());
    Core::BaseHostManager::RemovePauseListener({"NativeConsentBeggar.OnHostPause", &NativeConsentBeggar::OnHostPause});
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::SettingsOpened);
    // Without permission the ad listeners stay registered, and a later dismissed ad can bring the
    // offer again once the interval has passed.
    if (NativeConsentManager::GetAuthorizationStatus() != AuthorizationStatus::Authorized) return;
    LogAccepted();
    // The next start must not send it again.
    SetEventSent();
    // No further offer is needed in this run; CanShowPopup would refuse each one while the status
    // is Authorized.
    RemoveCallbacks();
}

bool NativeConsentBeggar::IsPopupShown() { return FlagSet(POPUP_SHOWN_KEY); }
void NativeConsentBeggar::SetPopupShown() { PlayerPrefs::SetInt(POPUP_SHOWN_KEY, 1); }
bool NativeConsentBeggar::IsEventSent() { return FlagSet(EVENT_SENT_KEY); }
void NativeConsentBeggar::SetEventSent() { PlayerPrefs::SetInt(EVENT_SENT_KEY, 1); }
// The default of 0 stands for no offer yet, which the interval check in CanShowPopup treats as an
// offer at level 0.
int NativeConsentBeggar::GetLastPopupLevel() { return PlayerPrefs::GetInt(LAST_POPUP_LEVEL_KEY, 0); }
void NativeConsentBeggar::SetLastPopupLevel(int level) { PlayerPrefs::SetInt(LAST_POPUP_LEVEL_KEY, level); }

// Clears the state in memory only: the values in PlayerPrefs and the registered listeners remain.
void NativeConsentBeggar::ResetForTests() {
    _instance.reset();
    _config = PopupSettings{};
}

}  // namespace Velmo::Ostrel::Tools
