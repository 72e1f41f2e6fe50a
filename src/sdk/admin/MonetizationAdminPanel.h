#pragma once
// The admin panel's ads tab: a test-suite button per mediation of Ads::MediationOrder (the first
// from the template, the rest cloned; "MAX DEBUG", "ADMOB DEBUG"), forcing one mediation or the
// sample two-mediation rules through the "OST_mediation_rules" override (a second press of the
// active one removes the override and leaves the ad managers as they are), the forced ads status
// cycle "-", "ON", "OFF", the banner controls, test interstitial and rewarded shows, test revenue
// and progress, the admin ad counters and the screenshot button switch (stored).

#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Admin {

class MonetizationAdminPanel : public Platform::Component {
public:
    static constexpr const char* MEDIATION_RULES_KEY = "OST_mediation_rules";

    // Template settings.
    Platform::Ref<Platform::UI::Button> _activateMaxButton;
    Platform::Ref<Platform::GameObject> _activateMaxButtonOverlay;
    Platform::Ref<Platform::UI::Button> _activateAdmobButton;
    Platform::Ref<Platform::GameObject> _activateAdmobButtonOverlay;
    Platform::Ref<Platform::UI::Button> _activateBothButton;
    Platform::Ref<Platform::GameObject> _activateBothButtonOverlay;
    Platform::Ref<Platform::UI::Button> _adStatusButton;
    Platform::Ref<Platform::UI::Text> _adsStatusButtonText;
    Platform::Ref<Platform::UI::Button> _addAdRevenueButton;
    Platform::Ref<Platform::UI::Text> _adRevenueTotalText;
    Platform::Ref<Platform::UI::Button> _addIAPRevenueButton;
    Platform::Ref<Platform::UI::Text> _iapRevenueTotalText;
    Platform::Ref<Platform::UI::Button> _addProgressButton;
    Platform::Ref<Platform::UI::Text> _currentProgressText;
    Platform::Ref<Platform::UI::Button> _bannerHideButton;
    Platform::Ref<Platform::UI::Button> _bannerShowButton;
    Platform::Ref<Platform::UI::Button> _bannerRequestButton;
    Platform::Ref<Platform::UI::Button> _bannerDestroyButton;
    Platform::Ref<Platform::UI::Button> _interShowButton;
    Platform::Ref<Platform::UI::Button> _rewardedShowButton;
    std::vector<Platform::Ref<Platform::UI::Button>> _testSuiteButtons;
    // What the first test-suite button was made from: the platform copies objects by their
    // templates, so the further buttons are made from it beside the first.
    const Platform::Prefab* _testSuiteButtonTemplate = nullptr;
    Platform::Ref<Platform::UI::Text> _interImpCountText;
    Platform::Ref<Platform::UI::Text> _interNoFillCountText;
    Platform::Ref<Platform::UI::Text> _interCooldownCountText;
    Platform::Ref<Platform::UI::Text> _interNoConnCountText;
    Platform::Ref<Platform::UI::Text> _interLowLevelCountText;
    Platform::Ref<Platform::UI::Text> _bannerImpCountText;
    Platform::Ref<Platform::UI::Text> _rewardedImpCountText;
    Platform::Ref<Platform::UI::Text> _earlyUserClassText;
    Platform::Ref<Platform::UI::Button> _screenShotSwitch;
    Platform::Ref<Platform::UI::Text> _screenShotText;

    // The label of test-suite button for the mediation among `count` of them.
    static std::string TestSuiteLabel(std::string_view name, std::size_t count);
    // The override texts: the single-mediation rules of one mediation, and the sample set-up.
    static std::string SingleMediationRCParam(std::string_view name);
    static std::string GetBothActivatedRCParam();

    void CreateTestSuites();
    static void ShowTestSuite(std::string_view name);
    void UpdateStats();
    void SetAdStatus();
    void CheckButtonStatus();
    void UpdateUserClasses();
    void ActivateMediation(const std::string& name, Platform::GameObject* overlay);
    void ActivateBoth();
    static void ResetMediation();
    void ChangeAdStatus();
    void AddRandomAdFormatRevenue();
    void AddIAPRevenue();
    void AddProgress();
    void ShowTestInter();
    void ShowTestRewarded();
    void OnScreenShotButtonSwitchClicked();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowOnly(Platform::GameObject* shown);
};

}  // namespace Velmo::Ostrel::Admin
