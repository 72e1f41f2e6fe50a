/*
 * Drives the ads tab's buttons and texts. Awake ties the buttons to their actions and completes
 * the row of test-suite buttons; each OnEnable then redraws the counters, the forced ads status
 * and the mediation overlays. The values themselves live elsewhere, in SuperUser, RevenueTracker,
 * UserData and the overrides of RemoteConfigPanel, so an action changes them there and then
 * rereads what it shows. The mediation overlays do double duty: they mark the active choice, and
 * they decide whether a press activates its rules or removes them.
 */
#include "sdk/admin/MonetizationAdminPanel.h"

#include <fmt/format.h>

#include "platform/lang/FloatText.h"
#include "platform/lang/InvariantText.h"
#include "platform/math/Random.h"
#include "platform/scene/RectTransform.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/monetization/AdConditionModifier.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/MediationConfig.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Monetization::Ads;
using Platform::Ref;
using Platform::UI::Button;
using Platform::UI::Text;

constexpr const char* AdminScreen = "Admin";

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* shown = text.GetOrNull()) shown->SetText(std::move(value));
}

// A missing object counts as not shown, so callers may use the object without a further null test
// once this returns true.
bool IsShown(Platform::GameObject* object) { return object && object->ActiveSelf(); }

// Accepts any callable, since most handlers here capture the panel; an unset button is skipped.
template <typename F>
void Bind(const Ref<Button>& button, F action) {
    if (Button* b = button.GetOrNull()) b->onClick.Add(std::move(action));
}

// Without a default case the compiler can warn when a new class is added to the enum. None, and
// any value outside the cases, ends at the last return.
const char* EarlyClassName(GameData::EarlyUserClass earlyClass) {
    switch (earlyClass) {
        case GameData::EarlyUserClass::Normal: return "Normal";
        case GameData::EarlyUserClass::Potential: return "Potential";
        case GameData::EarlyUserClass::Buyer: return "Buyer";
        case GameData::EarlyUserClass::Subscriber: return "Subscriber";
        case GameData::EarlyUserClass::None: break;
    }
    return "None";
}

// An amount of 2.5 gives "$2.50".
std::string Dollars(float amount) { return fmt::format("${:.2f}", amount); }

}  // namespace

void MonetizationAdminPanel::Awake() {
    Bind(_activateMaxButton, [this] { ActivateMediation("max", _activateMaxButtonOverlay.GetOrNull()); });
    Bind(_activateAdmobButton, [this] { ActivateMediation("admob", _activateAdmobButtonOverlay.GetOrNull()); });
    Bind(_activateBothButton, [this] { ActivateBoth(); });
    Bind(_addAdRevenueButton, [this] { AddRandomAdFormatRevenue(); });
    Bind(_addIAPRevenueButton, [this] { AddIAPRevenue(); });
    // The banner controller is asked anew at each press: the facade hands out the current one.
    Bind(_bannerHideButton, [] { if (auto* banner = Ads::Banner()) banner->Hide(); });
    Bind(_bannerShowButton, [] { if (auto* banner = Ads::Banner()) banner->Show(); });
    Bind(_bannerRequestButton, [] { if (auto* banner = Ads::Banner()) banner->Create(); });
    Bind(_bannerDestroyButton, [] { if (auto* banner = Ads::Banner()) banner->Destroy(); });
    Bind(_interShowButton, [this] { ShowTestInter(); });
    Bind(_rewardedShowButton, [this] { ShowTestRewarded(); });
    Bind(_adStatusButton, [this] { ChangeAdStatus(); });
    Bind(_addProgressButton, [this] { AddProgress(); });
    CreateTestSuites();
    Bind(_screenShotSwitch, [this] { OnScreenShotButtonSwitchClicked(); });
    // Shows the state the button has now; from here on the switch handler keeps the text up to
    // date.
    SetText(_screenShotText, Core::Internal::UIElements::ScreenShotButton().ActiveSelf() ? "ON" : "OFF");
}

// Everything is reread at each opening, because the counters and the overrides can change while
// the tab is hidden.
void MonetizationAdminPanel::OnEnable() {
    UpdateStats();
    SetAdStatus();
    CheckButtonStatus();
}

// Labels get shorter as the buttons get more numerous. With two mediations "admob" becomes "ADMOB
// DEBUG", with four "ADMOB DBG" and with five "ADM DBG". A name shorter than the cut, such as
// "max" with a cut of 5, is used whole.
std::string MonetizationAdminPanel::TestSuiteLabel(std::string_view name, std::size_t count) {
    const std::size_t cut = count < 5 ? 5 : 3;
    return Platform::InvariantText::ToUpper(name.substr(0, std::min(cut, name.size()))) + (count <= 3 ? " DEBUG" : " DBG");
}

void MonetizationAdminPanel::CreateTestSuites() {
    // The first button supplies both the parent and the placement, so without it no button gets a
    // label or a handler.
    if (_testSuiteButtons.empty() || !_testSuiteButtons.front().GetOrNull()) return;
    Platform::Transform* parent = _testSuiteButtons.front().GetOrNull()->GetGameObject()->GetTransform()->Parent();
    const auto& names = Ads::MediationOrder;
    // Null when the first button has a plain transform; the clones then keep the placement their
    // template gives them.
    auto* firstRect = dynamic_cast<Platform::RectTransform*>(_testSuiteButtons.front().GetOrNull()->GetGameObject()->GetTransform());
    // Starts after the buttons already in the list, so i is also the index the new button will
    // get: with one button and three names it makes 1 and 2. Without a template nothing is cloned,
    // and only the buttons present are set up below.
    for (std::size_t i = _testSuiteButtons.size(); i < names.size() && _testSuiteButtonTemplate; ++i) {
        Platform::GameObject* made = Platform::Instantiate(_testSuiteButtonTemplate, parent);
        // Beside the one before it, as the first is placed.
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(made->GetTransform()); rect && firstRect) {
            rect->SetAnchorMin(firstRect->AnchorMin());
            rect->SetAnchorMax(firstRect->AnchorMax());
            rect->SetPivot(firstRect->Pivot());
            rect->SetSizeDelta(firstRect->SizeDelta());
            // Measured from the first button and not from the previous one, with a gap of 20. For
            // a size delta of 160 the button at index 2 lies (160 + 20) * 2 = 360 to the right.
            const float step = (firstRect->SizeDelta().x + 20) * static_cast<float>(i);
            rect->SetAnchoredPosition({firstRect->AnchoredPosition().x + step, firstRect->AnchoredPosition().y});
        }
        // A clone without a Button still takes its slot, which keeps the indices in step with the
        // mediation names; the loop below passes over it.
        _testSuiteButtons.emplace_back(made->GetComponent<Button>());
    }
    // Bounded by both lists: buttons beyond the names are left untouched, and names beyond the
    // buttons get none.
    for (std::size_t i = 0; i < names.size() && i < _testSuiteButtons.size(); ++i) {
        Button* button = _testSuiteButtons[i].GetOrNull();
        if (!button) continue;
        if (Text* label = button->GetGameObject()->GetComponentInChildren<Text>(true))
            label->SetText(TestSuiteLabel(names[i], names.size()));
        // The press comes long after the loop has ended, so the handler carries its own copy of
        // the name and not the index.
        button->onClick.Add([name = names[i]] { ShowTestSuite(name); });
    }
}

void MonetizationAdminPanel::ShowTestSuite(std::string_view name) { Ads::ShowTestSuite(name); }

// Redraws every counter and not just the changed one, so it also serves as the follow-up to a test
// ad and to added progress.
void MonetizationAdminPanel::UpdateStats() {
    SetText(_interCooldownCountText, std::to_string(SuperUser::InterStats.CooldownCount));
    SetText(_interImpCountText, std::to_string(SuperUser::InterStats.ImpressionCount));
    SetText(_interLowLevelCountText, std::to_string(SuperUser::InterStats.LowLevelCount));
    SetText(_interNoConnCountText, std::to_string(SuperUser::InterStats.NoConnectionCount));
    SetText(_interNoFillCountText, std::to_string(SuperUser::InterStats.NoFillCount));
    SetText(_bannerImpCountText, std::to_string(SuperUser::BannerStats.ImpressionCount));
    SetText(_rewardedImpCountText, std::to_string(SuperUser::RewardedStats.ImpressionCount));
    SetText(_adRevenueTotalText, Platform::FloatText::ToString(GameData::RevenueTracker::GetTotalAdRevenue()));
    SetText(_iapRevenueTotalText, Platform::FloatText::ToString(GameData::RevenueTracker::GetIAPRevenue()));
    SetText(_currentProgressText, std::to_string(Core::UserData::GetProgress()));
    UpdateUserClasses();
}

void MonetizationAdminPanel::UpdateUserClasses() {
    SetText(_earlyUserClassText, EarlyClassName(GameData::UserClassification::EarlyClass()));
}

void MonetizationAdminPanel::SetAdStatus() {
    // The absence of a forced status is tested first, because a false from GetForcedAds alone
    // would not tell "-" from "OFF".
    SetText(_adsStatusButtonText, !SuperUser::HasForcedAdsStatus() ? "-" : SuperUser::GetForcedAds() ? "ON" : "OFF");
}

// Moves on from the status held in SuperUser: with none it forces true, from true it forces false,
// and from false it revokes. The label is then reread, so it follows what was really stored.
void MonetizationAdminPanel::ChangeAdStatus() {
    if (!SuperUser::HasForcedAdsStatus())
        SuperUser::ForceAds(true);
    else if (SuperUser::GetForcedAds())
        SuperUser::ForceAds(false);
    else
        SuperUser::RevokeForcedAdsStatus();
    SetAdStatus();
}

// CheckButtonStatus compares these texts character by character with the stored override.
// Activating and checking must therefore both build them here, with the same serializer arguments,
// or the active overlay would not be recognised. The same holds for the sample set-up below.
std::string MonetizationAdminPanel::SingleMediationRCParam(std::string_view name) {
    return Tools::OstrelJson::Serialize(Monetization::MediationConfig::GetSingleMediationConfig(name), 60, false);
}

std::string MonetizationAdminPanel::GetBothActivatedRCParam() {
    return Tools::OstrelJson::Serialize(Monetization::MediationConfig::GetSampleMediationConfig("max", "admob"), 60, false);
}

// Each overlay is switched on or off by comparing it with the given one, so at most one set
// overlay is on; a null argument hides all that are set.
void MonetizationAdminPanel::ShowOnly(Platform::GameObject* shown) {
    for (const Ref<Platform::GameObject>* overlay : {&_activateMaxButtonOverlay, &_activateAdmobButtonOverlay, &_activateBothButtonOverlay})
        Platform::SetActive(*overlay, overlay->GetOrNull() == shown);
}

// Works out the active choice from the override text alone, which lets the overlays follow
// overrides changed outside this tab. No override hides them all; a text equal to none of the
// three known ones leaves them as they are.
void MonetizationAdminPanel::CheckButtonStatus() {
    const auto& overrides = RemoteConfigPanel::ModifiedParametersDict;
    const auto found = overrides.find(MEDIATION_RULES_KEY);
    if (found == overrides.end()) {
        ShowOnly(nullptr);
        return;
    }
    if (found->second == SingleMediationRCParam("max"))
        ShowOnly(_activateMaxButtonOverlay.GetOrNull());
    else if (found->second == SingleMediationRCParam("admob"))
        ShowOnly(_activateAdmobButtonOverlay.GetOrNull());
    else if (found->second == GetBothActivatedRCParam())
        ShowOnly(_activateBothButtonOverlay.GetOrNull());
}

void MonetizationAdminPanel::ActivateMediation(const std::string& name, Platform::GameObject* overlay) {
    // A visible overlay means that this choice is active, so the press takes it back and stops
    // here, before the managers are set up again.
    if (IsShown(overlay)) {
        ResetMediation();
        overlay->SetActive(false);
        return;
    }
    ShowOnly(overlay);
    // The override goes in before InitAdManagers, so the new rules are already in place when the
    // managers are set up.
    RemoteConfigPanel::AddUpdatedParameter(MEDIATION_RULES_KEY, SingleMediationRCParam(name));
    Ads::InitAdManagers();
}

// Follows the same steps as ActivateMediation, but with the two-mediation rules, which no single
// name could select.
void MonetizationAdminPanel::ActivateBoth() {
    Platform::GameObject* overlay = _activateBothButtonOverlay.GetOrNull();
    if (IsShown(overlay)) {
        ResetMediation();
        overlay->SetActive(false);
        return;
    }
    ShowOnly(overlay);
    RemoteConfigPanel::AddUpdatedParameter(MEDIATION_RULES_KEY, GetBothActivatedRCParam());
    Ads::InitAdManagers();
}

void MonetizationAdminPanel::ResetMediation() { RemoteConfigPanel::RemoveUpdatedParameter(MEDIATION_RULES_KEY); }

void MonetizationAdminPanel::AddRandomAdFormatRevenue() {
    // The drawn number is cast straight to AdType, so the bounds have to match the enum's values.
    const auto type = static_cast<Monetization::AdType>(Platform::Random::Range(0, 3));
    GameData::RevenueTracker::AddAdRevenue(100, type);
    // The total is read back from the tracker and not added up here; the user class is reread too,
    // in case the new revenue has moved it.
    SetText(_adRevenueTotalText, Dollars(GameData::RevenueTracker::GetTotalAdRevenue()));
    UpdateUserClasses();
}

void MonetizationAdminPanel::AddIAPRevenue() {
    GameData::RevenueTracker::AddIAPRevenue(2);
    SetText(_iapRevenueTotalText, Dollars(GameData::RevenueTracker::GetIAPRevenue()));
    UpdateUserClasses();
}

void MonetizationAdminPanel::AddProgress() {
    // Raises the stored progress itself, from 4 to 5 for example, and not just the number on the
    // tab.
    Core::UserData::SetProgress(Core::UserData::GetProgress() + 1);
    UpdateStats();
}

void MonetizationAdminPanel::ShowTestInter() {
    Monetization::IInterstitialController* inter = Ads::Interstitial();
    // Without an interstitial controller the press does nothing.
    if (!inter) return;
    Monetization::AdConditionModifier modifier;
    // Forced ads lift the cooldown, the minimum level and the no-ads check for this one show.
    // Otherwise the modifier is passed with its defaults.
    if (SuperUser::GetForcedAds()) {
        modifier.Cooldown = 0;
        modifier.MinimumLevel = 0;
        modifier.IgnoreNoAds = true;
    }
    inter->Show(GameData::ScreenInternal(AdminScreen), AdminScreen,
                Monetization::IInterstitialController::Callback("MonetizationAdminPanel.UpdateStats",
                                                                [this](Monetization::AdAttemptResult) { UpdateStats(); }),
                &modifier);
}

// Takes no modifier, so the forced ads status is not consulted here; the callback redraws the
// counters once the attempt reports its result.
void MonetizationAdminPanel::ShowTestRewarded() {
    Monetization::IRewardedController* rewarded = Ads::RewardedVideo();
    if (!rewarded) return;
    rewarded->Show(GameData::ScreenInternal(AdminScreen), AdminScreen,
                   Monetization::IRewardedController::Callback("MonetizationAdminPanel.UpdateStats",
                                                               [this](Monetization::RewardedAttemptResult) { UpdateStats(); }));
}

void MonetizationAdminPanel::OnScreenShotButtonSwitchClicked() {
    Platform::GameObject& button = Core::Internal::UIElements::ScreenShotButton();
    button.SetActive(!button.ActiveSelf());
    // Text and stored setting both come from the button's state after the flip, so the three
    // agree.
    SetText(_screenShotText, button.ActiveSelf() ? "ON" : "OFF");
    SuperUser::SetScreenshotActive(button.ActiveSelf());
}

}  // namespace Velmo::Ostrel::Admin
