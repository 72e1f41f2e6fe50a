/*
 * Loads a consent platform, shows its form and reduces its reports to one status. LoadCMP creates
 * the CMP and connects three callbacks that write _Status; the two ask routines poll _Status each
 * frame, so it is the link between both sides. A show sets Showing before it calls the CMP, and
 * the callbacks then move it to Completed or FailedToShow. The automatic ask gives up after the
 * start-up time limit, while the forced one has its own limit and can still pick up a form that
 * arrived too late.
 */
#include "sdk/privacy/TCFManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/Hash.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/privacy/CMPPlaceholder.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Initializer;
using Core::Internal::Tag;
using GameData::EventParam;
using Tools::Internal::ListenerControlExtensions;

// LoadCMP runs from the country's callback because MakeCMP chooses by country. If AskConsentAsync
// has made a CMP in the meantime, the late call leaves that one in place.
void LoadForCountry() {
    GameData::GeoLocation::RequestCountryCodeAsync([](GameData::LocationData) { TCFManager::LoadCMP(); }, 4);
}

// Any other status loads nothing ahead of time; AskConsentAsync still loads on demand.
void LoadWhenAuthorized(AuthorizationStatus status) {
    if (status == AuthorizationStatus::Authorized) LoadForCountry();
}

std::string UpperInvariant(std::string text) {
    // The character is taken as unsigned char because toupper is undefined for negative values.
    // "fr" becomes "FR", the form the country list uses.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The realtime since the previous frame, unless the app is paused.
class UnpausedClock {
public:
    UnpausedClock() : _previous(Platform::Time::RealtimeSinceStartup()) {}
    double Tick() {
        const double now = Platform::Time::RealtimeSinceStartup();
        // _previous moves on even while paused, so the pause is dropped and not added on return.
        // Created at 10 s, ticked at 11 s, at 31 s while paused and at 32 s, the clock reads 1, 1
        // and 2.
        if (!Core::AppPauseTracker::IsPaused()) _elapsed += now - _previous;
        _previous = now;
        return _elapsed;
    }

private:
    double _previous;
    double _elapsed = 0;
};
}  // namespace

const std::set<std::string, std::less<>>& TCFManager::TCFCountries() {
    // Both "GB" and "UK" are listed, so either spelling of that country matches.
    static const std::set<std::string, std::less<>> countries{
        "AT", "BE", "BG", "HR", "CY", "CH", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI", "UK"};
    return countries;
}

void TCFManager::Init() {
    // An undecided player is handled later through the listener; a denied or restricted one gets
    // no early load.
    switch (NativeConsentManager::GetAuthorizationStatus()) {
        case AuthorizationStatus::NotDetermined:
            NativeConsentManager::AddAuthorizationStatusChangedListener(
                BaseNativeConsent::StatusListener("TCFManager.LoadWhenAuthorized", &LoadWhenAuthorized));
            break;
        case AuthorizationStatus::Authorized: LoadForCountry(); break;
        default: break;
    }
}

bool TCFManager::LoaderHoldRequired() {
    // None counts as well, because the load may not have begun: the country request can still be
    // under way. Once a form has been shown, the loader is not held for another.
    return (_Status == TCFStatus::Loading || _Status == TCFStatus::None) && !HasBeenShownBefore();
}

Platform::RoutineHandle TCFManager::AskConsentAsync(bool forced) {
    // Offline this leaves _CMP empty and the status at FailedToLoad, on which both routines end
    // without touching the CMP.
    if (!_CMP) LoadCMP();
    return Core::RoutineManager::Invoke(forced ? AskForcedConsentIEnumerator() : AskConsentIEnumerator());
}

std::unique_ptr<BaseCMP> TCFManager::MakeCMP() {
    const std::string manager = GameData::RemoteConfigManager::GetStringValue(ConsentManagerKey, "didomi");
    // All four conditions must hold. The default "didomi" is not "google", so without a configured
    // value the placeholder is used.
    const bool google = !Platform::Application::IsEditor() && IsUserInTCFCountry() &&
                        Core::ResourceData::GetStore() != Core::Store::Arcade && manager == "google";
    if (!google) {
        Core::Log::Info(Tag::PRIVACY, "Using placeholder CMP");
        return std::make_unique<CMPPlaceholder>();
    }
    std::unique_ptr<BaseCMP> cmp;
    // Looked up by name, so this code does not depend on the module at build time. A type that is
    // absent or cannot be created leaves cmp empty, and the placeholder takes its place.
    std::shared_ptr<const Core::Internal::RegisteredType> type = Core::Internal::TypeRegistry::Find(
        Core::Internal::TypeRegistry::QualifiedName(GoogleCMPTypeName, GoogleCMPModule));
    if (!type || !type->CanCreate()) {
        Core::Log::Info(Tag::PRIVACY, "Using placeholder CMP");
    } else {
        std::unique_ptr<Core::Internal::ReflectedObject> made = type->CreateInstance();
        // Ownership moves only after the cast succeeded: release first, then reset, so the object
        // has one owner. If the cast fails, made deletes the object itself.
        if (auto* typed = dynamic_cast<BaseCMP*>(made.get())) {
            made.release();
            cmp.reset(typed);
        }
    }
    if (!cmp) cmp = std::make_unique<CMPPlaceholder>();
    Core::Log::Info(Tag::PRIVACY, "Using Google as CMP");
    return cmp;
}

void TCFManager::LoadCMP() {
    // Returns before a CMP is made, so when there is none yet, a later ask tries the load again.
    if (!Core::ConnectionListener::Reachable()) {
        Core::Log::Info(Tag::PRIVACY, "No internet connection, CMP will not be loaded");
        _Status = TCFStatus::FailedToLoad;
        return;
    }
    if (_CMP) {
        Core::Log::Info(Tag::PRIVACY, "CMP already loaded");
        return;
    }
    _Status = TCFStatus::None;
    _CMP = MakeCMP();
    // All listeners are added before Load, and the status is reset before it too, so a report that
    // comes during Load is heard and not overwritten.
    _CMP->onLoadCompleted.Add(Tools::Internal::Listener<TCFStatus>("TCFManager.OnLoadCompleted", &OnLoadCompleted));
    _CMP->onClosed.Add(Tools::Internal::Action("TCFManager.OnClosed", &OnClosed));
    _CMP->onFailedToShow.Add(Tools::Internal::Action("TCFManager.OnFailedToShow", &OnFailedToShow));
    _CMP->Load();
}

bool TCFManager::IsUserInTCFCountry() {
    // The located country is used only while it is fresh; otherwise the device's region decides.
    const std::string country =
        GameData::GeoLocation::IsFresh() ? GameData::GeoLocation::GetLocationData().CountryCode : Tools::PreciseLocale::GetRegion();
    return TCFCountries().contains(UpperInvariant(country));
}

int TCFManager::GetShowCount() { return Platform::PlayerPrefs::GetInt(SHOW_COUNT_KEY, 0); }

void TCFManager::AddShowCount() { Platform::PlayerPrefs::SetInt(SHOW_COUNT_KEY, GetShowCount() + 1); }

// The listener is called at once when the form is already loaded, else kept until OnLoadCompleted
// reports Loaded. A result such as NotNeeded or FailedToLoad does not call it.
void TCFManager::AddCMPLoadedListener(const Tools::Internal::Action& listener) {
    if (!_CMP || !_CMP->isLoaded())
        _onCMPLoaded.Add(listener);
    else
        ListenerControlExtensions::SafeInvoke(listener);
}

// Here and in the three below, an empty result means that no CMP exists yet, which callers must
// tell apart from a refusal (false).
std::optional<bool> TCFManager::IsAdStorageConsentGiven() {
    return _CMP ? std::optional<bool>(_CMP->IsAdStorageConsentGiven()) : std::nullopt;
}
std::optional<bool> TCFManager::IsAdsPersonalizationConsentGiven() {
    return _CMP ? std::optional<bool>(_CMP->IsAdsPersonalizationConsentGiven()) : std::nullopt;
}
std::optional<bool> TCFManager::IsAdsUserDataConsentGiven() {
    return _CMP ? std::optional<bool>(_CMP->IsAdsUserDataConsentGiven()) : std::nullopt;
}
std::optional<bool> TCFManager::IsAnalyticsConsentGiven() {
    return _CMP ? std::optional<bool>(_CMP->IsAnalyticsConsentGiven()) : std::nullopt;
}

void TCFManager::SendStatusEvent(std::optional<float> duration, const char* reason) {
    // The status goes as its JSON text (the number), as the analytics facade sends enumerations.
    std::vector<EventParam> parameters{
        {"status", std::to_string(static_cast<int>(_Status))},
        {"value", std::int32_t{GetShowCount()}},
        {"type", _CMP ? _CMP->Name() : std::string()},
    };
    // The duration and the reason are left out when not given, so their absence differs from a
    // zero or an empty text.
    if (duration) parameters.emplace_back("dur", *duration);
    if (reason) parameters.emplace_back("reason", reason);
    GameData::Analytics::LogEvent("tcf_status", parameters);
}

void TCFManager::OnLoadCompleted(TCFStatus status) {
    // Saved before the overwrite, as the checks below need to know whether the routine had already
    // given up. A late Loaded replaces TimedOut, which lets a later forced ask show the form.
    const TCFStatus previous = _Status;
    _Status = status;
    // Sent once however often the load fails; the log line below is written each time.
    if (status == TCFStatus::FailedToLoad && !_isFailEventSent) {
        SendStatusEvent();
        _isFailEventSent = true;
    }
    if (previous == TCFStatus::TimedOut) {
        if (status == TCFStatus::FailedToLoad)
            Core::Log::Warning(Tag::PRIVACY, "TCF failed to load after timeout");
        else
            Core::Log::Warning(Tag::PRIVACY, "TCF loaded after timeout, status: " + std::string(ToString(status)));
    }
    Core::Log::Info(Tag::PRIVACY, "TCF status: " + std::string(ToString(status)));
    if (status == TCFStatus::Loaded) ListenerControlExtensions::SafeInvoke(_onCMPLoaded);
}

void TCFManager::OnFailedToShow() {
    Core::Log::Warning(Tag::PRIVACY, "TCF failed to show");
    _Status = TCFStatus::FailedToShow;
    SendStatusEvent();
}

void TCFManager::OnClosed() {
    Core::Log::Info(Tag::PRIVACY, "TCF completed");
    _Status = TCFStatus::Completed;
    SendStatusEvent();
    // Queued after the event was sent, so the event's value counts the earlier showings: 0 for the
    // first form ever closed.
    Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action("TCFManager.AddShowCount", &AddShowCount));
    GameData::Analytics::LogEvent(
        "device_id_hash", {{"id", Tools::Hash::GetSHA256Hash(Platform::SystemInfo::DeviceUniqueIdentifier())}});
}

void TCFManager::Show(float loadTime) {
    Core::Log::Info(Tag::PRIVACY, "TCF will be shown");
    _CMP->Show();
    // Marks the California consent as covered by TCF. ForcedShow leaves that status as it is.
    GdprManager::SetStatus(ConsentStatus::TCFHandled);
    SendStatusEvent(loadTime, "auto");
}

void TCFManager::ForcedShow(float loadTime) {
    Core::Log::Info(Tag::PRIVACY, "TCF will be shown");
    _CMP->ForceShow();
    SendStatusEvent(loadTime, "forced");
}

Platform::Routine TCFManager::AskConsentIEnumerator() {
    // Without this step None would skip the loop and be reported as not loaded before the CMP had
    // any time.
    if (_Status == TCFStatus::None) _Status = TCFStatus::Loading;
    UnpausedClock ownTime;
    while (_Status == TCFStatus::Loading) {
        // Ticked before the pause check so that the clock also moves on during paused frames.
        const double waited = ownTime.Tick();
        // Either limit ends the wait: the whole start-up's loading time or this routine's own. A
        // paused frame never times out.
        if (!Core::AppPauseTracker::IsPaused() &&
            (Initializer::LoadingTime() > Initializer::MaxInitialWaitTime() || waited > Initializer::MaxInitialWaitTime())) {
            Core::Log::Info(Tag::PRIVACY, "TCF timed out");
            _Status = TCFStatus::TimedOut;
            if (_CMP) SendStatusEvent();
            co_return;
        }
        co_yield nullptr;
    }
    // Ends here for NotNeeded too; PrivacyManager::FirstRequest then reads that status and goes on
    // to California consent.
    if (_Status != TCFStatus::Loaded) {
        Core::Log::Info(Tag::PRIVACY, "TCF not loaded: " + std::string(ToString(_Status)));
        co_return;
    }
    // Set before Show, so that a form which fails or closes during the call keeps its final
    // status.
    _Status = TCFStatus::Showing;
    Show(Initializer::LoadingTime());
    co_yield WaitForTheForm();
}

// Until the shown form ends: closed (Completed) or failed (FailedToShow). A report of another
// status meanwhile does not end the wait, except a failed load (a show without a loaded form, or
// the CMP loaded again offline): then no form is up that could ever end it.
Platform::Routine TCFManager::WaitForTheForm() {
    while (_Status != TCFStatus::FailedToShow && _Status != TCFStatus::Completed && _Status != TCFStatus::FailedToLoad)
        co_yield nullptr;
}

Platform::Routine TCFManager::AskForcedConsentIEnumerator() {
    // Remembered in a constant because the status changes below. Only an ask after a timeout waits
    // behind the blocker; setting Loading again gives the late form another chance.
    const bool blocking = _Status == TCFStatus::TimedOut;
    if (blocking) {
        Core::Internal::UIElements::LoadingBlocker().SetActive(true);
        _Status = TCFStatus::Loading;
    }
    auto hideBlocker = [blocking] {
        if (blocking) Core::Internal::UIElements::LoadingBlocker().SetActive(false);
    };
    float loadTime = 0;
    while (_Status == TCFStatus::Loading) {
        if (loadTime > MAX_FORCED_WAIT_TIME) {
            hideBlocker();
            co_return;
        }
        co_yield nullptr;
        // Unscaled time keeps counting when the game sets its time scale to 0, so the wait still
        // reaches its limit.
        loadTime += static_cast<float>(Platform::Time::UnscaledDeltaTime());
    }
    // Hidden before the form is shown, so the blocker does not stay up with it; the timeout path
    // above hides it as well.
    hideBlocker();
    // Completed is accepted here, unlike in the automatic ask, so a player who has already
    // answered can open the form again.
    if (_Status != TCFStatus::Loaded && _Status != TCFStatus::Completed) {
        Core::Log::Info(Tag::PRIVACY, "TCF not loaded: " + std::string(ToString(_Status)));
        co_return;
    }
    _Status = TCFStatus::Showing;
    ForcedShow(loadTime);
    co_yield WaitForTheForm();
}

void TCFManager::ResetForTests() {
    _Status = TCFStatus::None;
    _CMP.reset();
    _OnConsentChanged.Clear();
    _onCMPLoaded.Clear();
    _isFailEventSent = false;
}

}  // namespace Velmo::Ostrel::Privacy
