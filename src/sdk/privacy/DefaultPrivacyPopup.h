#pragma once
// The component of the SDK's privacy notice: continue closes the notice, privacy policy opens the
// privacy-policy page and leaves it open; each plays the click sound first.

#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Velmo::Ostrel::Privacy {

class DefaultPrivacyPopup : public Platform::Component {
public:
    void SetParts(Platform::UI::Button* continueButton, Platform::UI::Button* privacyPolicyButton,
                  Platform::AudioSource* clickSound = nullptr);
    Platform::UI::Button* ContinueButton() const { return _continueButton.GetOrNull(); }
    Platform::UI::Button* PrivacyPolicyButton() const { return _privacyPolicyButton.GetOrNull(); }

protected:
    void Start() override;

private:
    void Wire(Platform::UI::Button* button, void (*action)());

    Platform::Ref<Platform::UI::Button> _continueButton;
    Platform::Ref<Platform::UI::Button> _privacyPolicyButton;
    Platform::Ref<Platform::AudioSource> _clickSound;
};

}  // namespace Velmo::Ostrel::Privacy
