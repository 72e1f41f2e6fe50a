/*
 * Stores the popup's parts, then on Start hooks the continue button, so SetParts must come first.
 */
#include "sdk/privacy/DefaultATTPopup.h"

namespace Velmo::Ostrel::Privacy {

void DefaultATTPopup::SetParts(Platform::UI::Button* continueButton, Platform::AudioSource* clickSound) {
    _continueButton = Platform::Ref<Platform::UI::Button>(continueButton);
    _clickSound = Platform::Ref<Platform::AudioSource>(clickSound);
}

void DefaultATTPopup::Start() {
    Platform::UI::Button* button = _continueButton.GetOrNull();
    if (!button) return;
    // The handler belongs to the button, which may outlive the popup, so it holds a Ref and does
    // nothing once the popup is gone.
    Platform::Ref<DefaultATTPopup> self(this);
    button->onClick.Add([self] {
        DefaultATTPopup* popup = self.GetOrNull();
        if (!popup) return;
        if (Platform::AudioSource* sound = popup->_clickSound.GetOrNull()) sound->Play();
        if (popup->PopupCallback()) popup->PopupCallback()();
    });
}

}  // namespace Velmo::Ostrel::Privacy
