#pragma once
// The SDK's pre-prompt popup: its continue button plays the click sound and calls the callback.

#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "sdk/privacy/IPreATTPopup.h"

namespace Velmo::Ostrel::Privacy {

class DefaultATTPopup : public IPreATTPopup {
public:
    void SetParts(Platform::UI::Button* continueButton, Platform::AudioSource* clickSound = nullptr);

protected:
    void Start() override;

private:
    Platform::Ref<Platform::UI::Button> _continueButton;
    Platform::Ref<Platform::AudioSource> _clickSound;
};

}  // namespace Velmo::Ostrel::Privacy
