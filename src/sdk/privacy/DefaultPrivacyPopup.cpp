/*
 * Connects the two popup buttons to static privacy actions. SetParts stores the parts and Start
 * reads them once to add the click handlers, so the parts must be set before Start runs.
 */
#include "sdk/privacy/DefaultPrivacyPopup.h"

#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyNoticeManager.h"

namespace Velmo::Ostrel::Privacy {

void DefaultPrivacyPopup::SetParts(Platform::UI::Button* continueButton, Platform::UI::Button* privacyPolicyButton,
                                   Platform::AudioSource* clickSound) {
    _continueButton = Platform::Ref<Platform::UI::Button>(continueButton);
    _privacyPolicyButton = Platform::Ref<Platform::UI::Button>(privacyPolicyButton);
    _clickSound = Platform::Ref<Platform::AudioSource>(clickSound);
}

void DefaultPrivacyPopup::Start() {
    Wire(_continueButton.GetOrNull(), &PrivacyNoticeManager::ClosePopup);
    Wire(_privacyPolicyButton.GetOrNull(), &PrivacyManager::OpenPrivacyPolicyURL);
}

void DefaultPrivacyPopup::Wire(Platform::UI::Button* button, void (*action)()) {
    if (!button) return;
    // The handler captures its own copy of the Ref and not the component; the source is looked up
    // at each click and skipped when none is left.
    Platform::Ref<Platform::AudioSource> sound = _clickSound;
    button->onClick.Add([sound, action] {
        if (Platform::AudioSource* source = sound.GetOrNull()) source->Play();
        action();
    });
}

}  // namespace Velmo::Ostrel::Privacy
