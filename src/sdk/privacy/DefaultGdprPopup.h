#pragma once
// The component of the SDK's California consent popup. When it starts it finds its mode (settings
// mode: the active scene is not the build's first), sets the two consent values (on; on an iPhone
// off when tracking is Restricted or Denied and the popup is in settings mode), wires its twelve
// buttons (each plays the click sound first) and shows page 2 in settings mode, else page 0 with
// the analytics event "gdpr_status" {"status": 0}.
//
//   consent 0: both values become not (either value); consent 1 / 2: toggles its value
//   support: both on, page 0          play, save: apply consent when either value is on, else revoke
//   learn more: page 1                settings, change: page 2
//   page 3 back: in settings mode the popup goes (no answer), else page 0
//   I understand: revoke              privacy policy: the privacy-policy page in the browser

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Velmo::Ostrel::Privacy {

class DefaultGdprPopup : public Platform::Component {
public:
    using ButtonRef = Platform::Ref<Platform::UI::Button>;
    using ObjectRef = Platform::Ref<Platform::GameObject>;

    // What the template fills in, in the order of the fields.
    struct Parts {
        std::vector<ObjectRef> pages;
        Platform::Ref<Platform::AudioSource> clickSound;
        ButtonRef consentButton0;
        ObjectRef consentTick0;
        ButtonRef consentButton1;
        ObjectRef consentTick1;
        ButtonRef consentButton2;
        ObjectRef consentTick2;
        ButtonRef supportButton, playButton, saveButton, learnMoreButton, settingsButton, changeButton,
            page3BackButton, iUnderstandButton, privacyPolicyButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    bool Consent1Value() const { return _consent1Value; }
    bool Consent2Value() const { return _consent2Value; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    bool PrivacyMode() const { return _privacyMode; }

protected:
    void Start() override;

private:
    void Wire(const ButtonRef& button, void (DefaultGdprPopup::*action)());
    void RefreshTicks();
    void GoToPage(int page);
    // None outside the pages.
    ObjectRef PageAt(int index) const;
    static void Show(const ObjectRef& object, bool shown);

    void OnConsent0();
    void OnConsent1();
    void OnConsent2();
    void OnSupport();
    void OnPlayOrSave();
    void OnLearnMore();
    void OnSettingsOrChange();
    void OnPage3Back();
    void OnIUnderstand();
    void OnPrivacyPolicy();

    Parts _parts;
    bool _consent1Value = true;
    bool _consent2Value = true;
    int _currentPageIndex = 0;
    bool _privacyMode = false;
    bool _settingsMode = false;
};

}  // namespace Velmo::Ostrel::Privacy
