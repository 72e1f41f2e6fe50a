/*
 * Decides when the consent flow runs and keeps it to one run at a time. The loader's call, the
 * unload of the first scene and the player's progress all lead to AskConsentIEnumerator, which
 * picks FirstRequest or Revisit by _IsFirstRequest. The state is static and has no lock, so
 * everything here belongs on one thread. Init must run before the triggers, because it sets the
 * start time and the required progress they compare with.
 */
#include "sdk/privacy/PrivacyManager.h"

#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/privacy/PrivacyNoticeManager.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Initializer;
using Core::Internal::Tag;

// Adding and removing both use this one object, so the removal names the same listener that was
// added.
const Tools::Internal::Listener<int>& ProgressListener() {
    static const Tools::Internal::Listener<int> listener("PrivacyManager.OnUserProgress", &PrivacyManager::OnUserProgress);
    return listener;
}

// Waits for a started sub-request; one that already ended costs no frame.
Platform::Routine WaitFor(Platform::RoutineHandle request) {
    if (request.IsRunning()) co_yield request;
}

bool TrackingAuthorized() { return NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Authorized; }
}  // namespace

void PrivacyManager::Init() {
    // With no time to wait, the first scene's unload asks at once in the editor instead of
    // starting a timer.
    if (Platform::Application::IsEditor()) _TimeToWait = 0;
    _InitTime = Platform::Time::RealtimeSinceStartup();
    // The answer is dropped here. Code that needs the country reads it from GeoLocation later, as
    // TCFManager::IsUserInTCFCountry does.
    GameData::GeoLocation::RequestCountryCodeAsync([](GameData::LocationData) {}, 4);
    NativeConsentManager::Init();
    GdprManager::Init();
    TCFManager::Init();
    _RequiredProgress = GameData::RemoteConfigManager::GetIntValue(RequiredProgressKey, 5);
    Core::Log::Info(Tag::PRIVACY, fmt::format("Required progress:{0}", _RequiredProgress));
    // With 5 required, a player at 3 gets the listener and one at 5 does not. A required value
    // below 1 turns the progress trigger off. A scene count of 1 adds the listener in either case.
    if ((_RequiredProgress >= 1 && Core::UserData::GetProgress() < _RequiredProgress) ||
        Platform::SceneManager::Current().SceneCount() == 1)
        Core::UserData::AddProgressListener(ProgressListener());
    SubscribeSceneUnloaded();
}

bool PrivacyManager::LoaderHoldRequired() {
    if (NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Denied) return false;
    if (NativeConsentManager::LoaderHoldRequired()) return true;
    if (!Core::ConnectionListener::Reachable()) return false;
    if (GdprManager::LoaderHoldRequired()) return true;
    return TCFManager::LoaderHoldRequired();
}

Platform::RoutineHandle PrivacyManager::AskConsentAsync() {
    // A request that is dropped because a flow is running still returns a handle; its routine just
    // ends at once.
    return Core::RoutineManager::Invoke(AskConsentIEnumerator(false));
}

void PrivacyManager::AskConsentInternal(bool isRevisiting) {
    Core::RoutineManager::Invoke(AskConsentIEnumerator(isRevisiting));
}

void PrivacyManager::OpenPrivacyPolicyURL() { Platform::Application::OpenURL(Core::OstrelData::Instance().PrivacyPolicy); }

std::string PrivacyManager::GetIDFA() { return Platform::PlayerPrefs::GetString(LAST_IDFA_KEY, ""); }

void PrivacyManager::SetIDFA(const std::string& idfa) { Platform::PlayerPrefs::SetString(LAST_IDFA_KEY, idfa); }

// The flag keeps the handler from being added twice, so a single removal is enough.
void PrivacyManager::SubscribeSceneUnloaded() {
    if (_sceneUnloadedSubscribed) return;
    Platform::SceneManager::Current().SceneUnloaded.Add(&OnSceneUnloaded);
    _sceneUnloadedSubscribed = true;
}

void PrivacyManager::UnsubscribeSceneUnloaded() {
    if (!_sceneUnloadedSubscribed) return;
    Platform::SceneManager::Current().SceneUnloaded.Remove(&OnSceneUnloaded);
    _sceneUnloadedSubscribed = false;
}

void PrivacyManager::OnSceneUnloaded(Platform::Scene& scene) {
    if (scene.BuildIndex() != 0) return;
    const double elapsed = Platform::Time::RealtimeSinceStartup() - _InitTime;
    // If Init ran at 2.0 s and the scene unloads at 4.5 s, 2.5 s have passed; while privacy still
    // holds the loader, the request is set for 5 - 2.5 = 2.5 s later.
    if (elapsed > _TimeToWait || !LoaderHoldRequired())
        AskConsentInternal(false);
    else
        _AutoAskRoutine = Core::RoutineManager::InvokeAfterSecondsRealtime(
            std::function<void(bool)>(&AskConsentInternal), false, static_cast<float>(_TimeToWait - elapsed));
    UnsubscribeSceneUnloaded();
}

void PrivacyManager::OnUserProgress(int progress) {
    Core::Log::Info(Tag::PRIVACY, fmt::format("User progress:{0}", progress));
    if (progress < _RequiredProgress) return;
    // Removed before the checks below, so further progress does not ask again, whatever they
    // decide.
    Core::UserData::RemoveProgressListener(ProgressListener());
    const bool tcfShown = TCFManager::HasBeenShownBefore();
    const ConsentStatus california = GdprManager::GetStatus();
    // Unknown and TCFHandled do not count as an answer to this form; a TCF form is covered by its
    // own check.
    const bool californiaAnswered = california == ConsentStatus::Denied || california == ConsentStatus::Consented;
    Core::Log::Info(Tag::PRIVACY, fmt::format("Has TCF been shown before: {0}", tcfShown ? "True" : "False"));
    Core::Log::Info(Tag::PRIVACY, fmt::format("Has GDPR been shown before: {0}", californiaAnswered ? "True" : "False"));
    if (tcfShown || californiaAnswered) return;
    Core::Log::Info(Tag::PRIVACY, "Showing level based privacy consent");
    // An earlier first request may have cleared this without any form being answered. Without
    // setting it again, the call below would end in the "not the first request" error.
    _IsFirstRequest = true;
    AskConsentInternal(false);
}

Platform::Routine PrivacyManager::AskConsentIEnumerator(bool isRevisiting) {
    // Stands before flowEnd is created, so a dropped request does not clear the flag of the flow
    // that is running.
    if (_ConsentFlowRunning) co_return;
    _ConsentFlowRunning = true;
    // Also when the routine is stopped from outside: a flow left marked running drops every later
    // request.
    struct FlowEnd {
        ~FlowEnd() { _ConsentFlowRunning = false; }
    } flowEnd;
    // A first request from any trigger makes the automatic one needless. A timer left running
    // would fire later with isRevisiting false and end in the error below.
    if (_IsFirstRequest) {
        UnsubscribeSceneUnloaded();
        if (_AutoAskRoutine.IsSet()) {
            Core::RoutineManager::Stop(_AutoAskRoutine);
            _AutoAskRoutine = {};
        }
    }
    if (isRevisiting && _IsFirstRequest)
        Core::Log::Warning(Tag::PRIVACY, "AskConsent called with isRevisiting = true, but it's actually the first "
                                         "request, first request flow will be applied");
    if (!isRevisiting && !_IsFirstRequest) {
        Core::Log::Error(Tag::PRIVACY, "AskConsent called with isRevisiting = false, but it's not the first request");
        co_return;
    }
    if (_IsFirstRequest)
        co_yield FirstRequest();
    else
        co_yield Revisit();
}

Platform::Routine PrivacyManager::FirstRequest() {
    // Cleared before the first wait, so a flow stopped halfway still counts as the first request.
    _IsFirstRequest = false;
    if (TrackingAuthorized() && Core::ResourceData::IsAdsAvailable()) {
        co_yield WaitFor(TCFManager::AskConsentAsync(false));
        // California consent follows only when TCF is not needed. A TCF form that timed out or
        // failed to load does not lead to it.
        if (TCFManager::Status() == TCFStatus::NotNeeded) co_yield WaitFor(GdprManager::AskConsentAsync(false));
    } else if (TrackingAuthorized()) {
        co_yield WaitFor(PrivacyNoticeManager::AskConsentAsync(false));
    }
    // Stands after the branches so that it also runs when tracking is not authorized and nothing
    // was asked.
    Initializer::PostPrivacyInitializeSystems();
}

Platform::Routine PrivacyManager::Revisit() {
    const bool adsFlow = TrackingAuthorized() && Core::ResourceData::IsAdsAvailable();
    // Only a form shown before can be revisited, and TCF comes first when both were.
    if (adsFlow && TCFManager::HasBeenShownBefore()) {
        co_yield WaitFor(TCFManager::AskConsentAsync(true));
    } else if (adsFlow && GdprManager::HasBeenShownBefore()) {
        co_yield WaitFor(GdprManager::AskConsentAsync(true));
    } else {
        OpenPrivacyPolicyURL();
    }
}

void PrivacyManager::ResetForTests() {
    _IsFirstRequest = true;
    _ConsentFlowRunning = false;
    _InitTime = 0;
    _AutoAskRoutine = {};
    _RequiredProgress = -1;
    _TimeToWait = 5;
    _sceneUnloadedSubscribed = false;
}

}  // namespace Velmo::Ostrel::Privacy
