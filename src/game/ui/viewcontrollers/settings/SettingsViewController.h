#pragma once
// The settings popup, opened from the home screen and from inside a level: music, sound and
// haptic switches (every change stored), the window brightness, the language, support and help
// popups, restoring purchases, the two legal pages in the system browser and the version. Made
// inside a level it also offers going home and, where level skipping is enabled, the skip popup:
// the bottom view then takes its taller height with its top edge kept, the list is stacked again
// and the home button rises. Both are decided when the popup is made (the first show after the
// stack was cleared). A brightness drag sends one analytics event, none when released where it
// started. Main thread.

#include <string>
#include <string_view>

#include "game/ui/common/SettingsToggle.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Settings {

class SettingsViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "Settings";
    static constexpr std::string_view TermsPath = "/termsofuse.html";
    static constexpr std::string_view PrivacyPath = "/privacypolicy.html";
    // The deployment setting naming the studio's web site: {"website": "https://..."}.
    static constexpr std::string_view WebsiteSettingsResource = "Config/StudioWebsite";
    static constexpr std::string_view FallbackWebsite = "https://www.zuvodo-razidav.example";

    static void RegisterTemplate();
    // The studio's site from its setting, without a trailing "/".
    static std::string StudioWebsite();

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;

    void OpenLegalPage(std::string_view path);

    // --- Designer settings ---
    Platform::Ref<SimpleButton> CloseButton_, RestoreButton_, LanguageButton_, HomeButton_, TermsButton_,
        PrivacyButton_, SupportButton_, HelpButton_, SkipButton_;
    Platform::Ref<Common::SettingsToggle> MusicToggle_, SoundToggle_, HapticToggle_;
    Platform::Ref<Platform::UI::Text> VersionText_, CurrentLanguageText_;
    Platform::Ref<Platform::UI::Slider> BrightnessSlider_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentListComponent_;
    Platform::Ref<Platform::GameObject> SkipButtonSeperator_;
    Platform::Ref<Platform::RectTransform> BottomView_;
    float BottomViewHeight_ = 330;
    float HomeButtonVerticalOffset_ = 110;

private:
    void OnDestroy() override;
    void InitializeButtons();
    void InitializeToggles();
    void InitializeBrightnessSlider();
    void InitializeSkipButtonView();
    void OnBrightnessChanged(float value);

    float _brightnessOnPointerDown = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Settings
