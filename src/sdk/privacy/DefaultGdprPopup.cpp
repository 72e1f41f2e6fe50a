#include "sdk/privacy/DefaultGdprPopup.h"

#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/privacy/PrivacyManager.h"

namespace Velmo::Ostrel::Privacy {

void DefaultGdprPopup::Start() {
    // Build index 0 means the popup belongs to the opening flow; in any other scene it acts as a
    // settings screen.
    const bool firstScene = Platform::SceneManager::Current().ActiveScene().BuildIndex() == 0;
    _settingsMode = !firstScene;
    bool initial = true;
    if (Platform::Application::Platform() == Platform::RuntimePlatform::IPhonePlayer) {
        const AuthorizationStatus tracking = NativeConsentManager::GetAuthorizationStatus();
        // On iOS the ticks start off only in settings mode with tracking restricted or denied; in
        // every other case they start on.
        initial = firstScene ||
                  (tracking != AuthorizationStatus::Restricted && tracking != AuthorizationStatus::Denied);
    }
    _consent1Value = _consent2Value = initial;
    Show(_parts.consentTick0, initial);
    Show(_parts.consentTick1, _consent1Value);
    Show(_parts.consentTick2, _consent2Value);

    Wire(_parts.consentButton0, &DefaultGdprPopup::OnConsent0);
    Wire(_parts.consentButton1, &DefaultGdprPopup::OnConsent1);
    Wire(_parts.consentButton2, &DefaultGdprPopup::OnConsent2);
    Wire(_parts.supportButton, &DefaultGdprPopup::OnSupport);
    Wire(_parts.playButton, &DefaultGdprPopup::OnPlayOrSave);
    Wire(_parts.saveButton, &DefaultGdprPopup::OnPlayOrSave);
    Wire(_parts.learnMoreButton, &DefaultGdprPopup::OnLearnMore);
    Wire(_parts.settingsButton, &DefaultGdprPopup::OnSettingsOrChange);
    Wire(_parts.changeButton, &DefaultGdprPopup::OnSettingsOrChange);
    Wire(_parts.page3BackButton, &DefaultGdprPopup::OnPage3Back);
    Wire(_parts.iUnderstandButton, &DefaultGdprPopup::OnIUnderstand);
    Wire(_parts.privacyPolicyButton, &DefaultGdprPopup::OnPrivacyPolicy);

    // Every page is hidden first, so just the entry page shows whatever the template left active.
    for (const ObjectRef& page : _parts.pages) Show(page, false);
    if (_settingsMode) {
        // Indices count from 0, so settings mode enters on the third page and skips the
        // introduction.
        _currentPageIndex = 2;
        Show(PageAt(2), true);
        _privacyMode = true;
    } else {
        _currentPageIndex = 0;
        Show(PageAt(0), true);
        _privacyMode = false;
        // Only the opening flow logs this event; the settings screen does not.
        GameData::Analytics::LogEvent("gdpr_status", {{"status", GameData::EventParam::Value(std::int32_t{0})}});
    }
}

// Buttons the template lacks are skipped. The sound is started before the action, since the action
// may close the popup.
void DefaultGdprPopup::Wire(const ButtonRef& button, void (DefaultGdprPopup::*action)()) {
    Platform::UI::Button* target = button.GetOrNull();
    if (!target) return;
    Platform::Ref<DefaultGdprPopup> self(this);
    target->onClick.Add([self, action] {
        DefaultGdprPopup* popup = self.GetOrNull();
        if (!popup) return;
        if (Platform::AudioSource* sound = popup->_parts.clickSound.GetOrNull()) sound->Play();
        (popup->*action)();
    });
}

void DefaultGdprPopup::Show(const ObjectRef& object, bool shown) {
    if (Platform::GameObject* target = object.GetOrNull()) target->SetActive(shown);
}

void DefaultGdprPopup::RefreshTicks() {
    // The first tick sums up the other two: it shows while at least one of them is on.
    Show(_parts.consentTick0, _consent1Value || _consent2Value);
    Show(_parts.consentTick1, _consent1Value);
    Show(_parts.consentTick2, _consent2Value);
}

// An index outside the pages gives an empty reference, which Show ignores, so a template with
// fewer pages does not read past the end.
DefaultGdprPopup::ObjectRef DefaultGdprPopup::PageAt(int index) const {
    return index >= 0 && index < static_cast<int>(_parts.pages.size()) ? _parts.pages[index] : ObjectRef();
}

void DefaultGdprPopup::GoToPage(int page) {
    // The old page must be hidden before the index is overwritten, as the index is the only record
    // of which page is showing.
    Show(PageAt(_currentPageIndex), false);
    _currentPageIndex = page;
    Show(PageAt(page), true);
}

void DefaultGdprPopup::OnConsent0() {
    // Switches both flags together: with either one on, both go off, and with both off, both come
    // on. So on/off becomes off/off, and the next press gives on/on.
    _consent1Value = _consent2Value = !(_consent1Value || _consent2Value);
    RefreshTicks();
}
void DefaultGdprPopup::OnConsent1() {
    _consent1Value = !_consent1Value;
    RefreshTicks();
}
void DefaultGdprPopup::OnConsent2() {
    _consent2Value = !_consent2Value;
    RefreshTicks();
}
// Turns both consents on and returns to the first page; nothing is sent until the player presses
// play or save.
void DefaultGdprPopup::OnSupport() {
    _consent1Value = _consent2Value = true;
    RefreshTicks();
    GoToPage(0);
}
void DefaultGdprPopup::OnPlayOrSave() {
    // One flag is enough to apply consent; it is revoked only when both are off.
    if (_consent1Value || _consent2Value)
        GdprManager::ApplyConsent();
    else
        GdprManager::RevokeConsent();
}
void DefaultGdprPopup::OnLearnMore() { GoToPage(1); }
void DefaultGdprPopup::OnSettingsOrChange() { GoToPage(2); }
void DefaultGdprPopup::OnPage3Back() {
    // In settings mode the third page was the entry, so going back closes the popup without
    // sending an answer.
    if (_settingsMode)
        Platform::Destroy(GetGameObject());
    else
        GoToPage(0);
}
// Revokes consent whatever the ticks show.
void DefaultGdprPopup::OnIUnderstand() { GdprManager::RevokeConsent(); }
void DefaultGdprPopup::OnPrivacyPolicy() { PrivacyManager::OpenPrivacyPolicyURL(); }

}  // namespace Velmo::Ostrel::Privacy
