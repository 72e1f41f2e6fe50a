/*
 * Takes the tracking question from Init to the start of the loader. Where a prompt is required,
 * Init registers its listeners, may show a pre-prompt popup, and OptIn asks the service; the
 * answer comes back through InvokeAuthorizationStatusChanged, which logs it and runs the
 * listeners. Where none is required, listeners are called as they are added. The chosen template's
 * name is kept in _PreATTTemplateId so that the events can carry it.
 */
#include "sdk/privacy/NativeConsentManager.h"

#include <fmt/format.h>

#include "platform/math/Random.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/privacy/IPreATTPopup.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyTemplates.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/NativeData.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Initializer;
using Core::Internal::Tag;
using Tools::Internal::ListenerControlExtensions;

bool IsArcade() { return Core::ResourceData::GetStore() == Core::Store::Arcade; }

// This and StartLoadingProcess ignore the status they are given: the id is requested and the
// loader started whatever the player answered.
void FetchAdvertisingId(AuthorizationStatus) {
    NativeConsentManager::Instance().GetAdIdAsync(&NativeConsentManager::HandleAdvertisingIdentifierCallback);
}
void StartLoadingProcess(AuthorizationStatus) { Initializer::StartLoadingProcess(); }
}  // namespace

BaseNativeConsent& NativeConsentManager::Instance() {
    if (!_Instance) _Instance = Core::Internal::ReflectionHelper::GetServiceInstance<BaseNativeConsent>();
    return *_Instance;
}

// Holds the loader just while the status is NotDetermined, the service's flow is not completed and
// the store is not Arcade. A Denied status, for example, releases it at once.
bool NativeConsentManager::LoaderHoldRequired() {
    BaseNativeConsent& service = Instance();
    if (service.GetAuthorizationStatus() != AuthorizationStatus::NotDetermined || service.FlowCompleted()) return false;
    return !IsArcade();
}

void NativeConsentManager::Init() {
    // Both listeners are added before OptIn can run, so even an immediate answer reaches them. The
    // id fetch comes first, so the id is requested before loading starts.
    AddAuthorizationStatusChangedListener(StatusListener("NativeConsentManager.FetchAdvertisingId", &FetchAdvertisingId));
    AddAuthorizationStatusChangedListener(StatusListener("Initializer.StartLoadingProcess", &StartLoadingProcess));
    if (!Instance().PromptRequired()) {
        Initializer::StartLoadingProcess();
        return;
    }
    // Without an active pre-prompt, or on a Mac, the service is asked directly; otherwise OptIn
    // waits as the popup's callback.
    if (!Core::DeveloperData::Instance().PreATTPopupActive || Tools::NativeData::IsRunningOnMac()) {
        OptIn();
        return;
    }
    ShowPreATTPopup(Tools::Internal::Action("NativeConsentManager.OptIn", &NativeConsentManager::OptIn));
}

void NativeConsentManager::OptIn() {
    Instance().NativeConsentOptIn(
        StatusListener("NativeConsentManager.InvokeAuthorizationStatusChanged", &InvokeAuthorizationStatusChanged));
}

void NativeConsentManager::AddAuthorizationStatusChangedListener(const StatusListener& listener) {
    // A listener is kept just where an answer is still to come. Elsewhere it is called once,
    // before this method returns, and not stored; on Arcade it receives Authorized whatever the
    // service reports.
    if (Instance().PromptRequired()) {
        _AuthorizationStatusChanged.Add(listener);
        return;
    }
    if (listener) listener(IsArcade() ? AuthorizationStatus::Authorized : Instance().GetAuthorizationStatus());
}

void NativeConsentManager::RemoveAuthorizationStatusChangedListener(const StatusListener& listener) {
    _AuthorizationStatusChanged.Remove(listener);
}

void NativeConsentManager::InvokeAuthorizationStatusChanged(AuthorizationStatus status) {
    // Stays a default value when no template was picked, as when OptIn ran without a pre-prompt.
    GameData::EventParam::Value popupId;
    if (_PreATTTemplateId) popupId = *_PreATTTemplateId;
    GameData::Analytics::LogEvent(ATT_STATUS_CHANGED_EVENT_KEY,
                                  {{"status", std::string(ToString(status))}, {"popupId", popupId}});
    // Plain calls, in the order added: a throwing listener ends the report.
    auto listeners = _AuthorizationStatusChanged.Invocation();
    for (const StatusListener& listener : *listeners) listener(status);
}

void NativeConsentManager::HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                               const std::string& errorMessage) {
    Core::Log::InfoSilent(Tag::ADS, fmt::format("Advertising ID fetch: advertisingId: \"{0}\" | trackingEnabled: {1} | "
                                                "errorMsg: \"{2}\"",
                                                advertisingId, trackingEnabled ? "True" : "False", errorMessage));
    // A failed fetch arrives with an empty id: it is logged with its error text, but does not
    // overwrite an id that PrivacyManager already has.
    if (!advertisingId.empty()) PrivacyManager::SetIDFA(advertisingId);
}

void NativeConsentManager::OpenSettingsIfDeclined() {
    if (GetAuthorizationStatus() != AuthorizationStatus::Authorized) Instance().OpenSettings();
}

// Tests _Instance directly because Instance() would create the service as a side effect of a mere
// query.
bool NativeConsentManager::IsConsentPopupShownBefore() { return _Instance && _Instance->IsPopupShownBefore(); }

// Picks a template at random and remembers its name for the analytics events. The empty check has
// to precede the indexing; a null entry is returned as it is and leaves the remembered name
// unchanged.
std::shared_ptr<const Platform::Prefab> NativeConsentManager::GetPreATTTemplate(const Templates& templates) {
    if (templates.empty()) return nullptr;
    const auto& chosen = templates[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(templates.size())))];
    if (chosen) _PreATTTemplateId = chosen->Name();
    return chosen;
}

void NativeConsentManager::ShowPreATTPopup(const Tools::Internal::Action& callback) {
    Platform::GameObject* popup = nullptr;
    const Templates custom = Core::DeveloperData::Instance().CustomPreATTPopups;
    // The app's own templates take precedence: the SDK's list is consulted just when there are
    // none. Without a template there either, the method returns before the event is logged.
    if (!custom.empty()) {
        popup = PrivacyTemplates::InstantiateCustom(GetPreATTTemplate(custom).get());
    } else {
        std::shared_ptr<const Platform::Prefab> chosen = GetPreATTTemplate(Core::ResourceData::Instance().PreATTPopups);
        if (!chosen) return;
        popup = Platform::Instantiate(chosen.get(), &Core::Internal::UIElements::CanvasTransform());
    }
    if (IPreATTPopup* component = popup ? popup->GetComponent<IPreATTPopup>() : nullptr) {
        // The closure runs later, when the popup may already be gone, so it holds a Ref and not
        // the raw pointer. The caller's callback runs first and the popup is destroyed after it.
        Platform::Ref<Platform::GameObject> instance(popup);
        component->SetPopupCallback(Tools::Internal::Action("NativeConsentManager.PreATTPopupClosed", [callback, instance] {
            ListenerControlExtensions::SafeInvoke(callback);
            Platform::Destroy(instance.GetOrNull());
        }));
    }
    GameData::EventParam::Value popupId;
    if (_PreATTTemplateId) popupId = *_PreATTTemplateId;
    GameData::Analytics::LogEvent("pre_att_shown", {{"popupId", popupId}});
}

void NativeConsentManager::ResetForTests() {
    _Instance.reset();
    _AuthorizationStatusChanged.Clear();
    _PreATTTemplateId.reset();
}

}  // namespace Velmo::Ostrel::Privacy
