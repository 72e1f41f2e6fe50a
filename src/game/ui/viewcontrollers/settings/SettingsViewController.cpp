/*
 * Builds the settings popup in code and ties its controls to the game's audio, haptic, brightness,
 * purchase and session services. Build creates the object tree and stores the parts in the popup's
 * Ref fields; Initialize then reads those fields, adds the handlers and sets the starting values.
 * Toggles and slider hand each change straight to the service concerned, so the popup itself
 * remembers only the brightness at pointer-down. Later shows refresh the slider alone.
 */
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>

#include "game/analytics/Tracker.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPlayer.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/iap/IAPAdmin.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/gameplay/LevelSkipViewController.h"
#include "game/ui/viewcontrollers/settings/LanguageViewController.h"
#include "game/ui/viewcontrollers/support/HelpViewController.h"
#include "game/ui/viewcontrollers/support/SupportViewController.h"
#include "game/utilities/BrightnessAdmin.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Settings {

namespace {

using Common::TemplateParts;
using Kivo::Systems::UISystem::UIAdmin;
using Platform::UI::EventTrigger;

const Platform::Color PanelColor{0.14f, 0.18f, 0.3f, 1};
const Platform::Color RowButtonColor{0.25f, 0.35f, 0.6f, 1};
const Platform::Color TrackColor{0.08f, 0.1f, 0.18f, 1};
constexpr float RowWidth = 820, RowHeight = 110;

// A row of the stacked list: pinned to the list's top, centred on its own middle as the list
// places it.
Platform::GameObject* Row(Platform::GameObject& list, std::string_view name, float height = RowHeight) {
    Platform::GameObject* row = TemplateParts::AnchoredChild(list, name, {0.5f, 1}, {RowWidth, height});
    TemplateParts::RectOf(*row)->SetPivot({0.5f, 0.5f});
    return row;
}

// The row "<name>Row" with its switch "<name>Toggle".
Common::SettingsToggle* ToggleRow(Platform::GameObject& list, std::string_view name, std::string_view key) {
    Platform::GameObject* row = Row(list, std::string(name) + "Row");
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*row, "Name", {0, 0.5f}, {500, RowHeight}), "Label",
                                  key, 52);
    // The track carries the image, the button and the toggle component together, so the whole 160
    // by 80 area is the click target.
    Platform::GameObject* track = TemplateParts::AnchoredChild(*row, std::string(name) + "Toggle", {1, 0.5f}, {160, 80});
    auto* trackImage = track->AddComponent<Platform::UI::Image>();
    trackImage->SetColor(TrackColor);
    auto* button = track->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    button->SetTargetGraphic(trackImage);
    auto* green = TemplateParts::Panel(*track, "Green", {0.2f, 0.7f, 0.3f, 1})->GetComponent<Platform::UI::Image>();
    auto* red = TemplateParts::Panel(*track, "Red", {0.7f, 0.2f, 0.2f, 1})->GetComponent<Platform::UI::Image>();
    // Both backgrounds and the handle lie over the track; with their raycast targets off, a tap
    // lands on the track image, the button's target graphic.
    green->SetRaycastTarget(false);
    red->SetRaycastTarget(false);
    Platform::GameObject* handle = TemplateParts::AnchoredChild(*track, "Handle", {0.5f, 0.5f}, {70, 70});
    auto* handleImage = handle->AddComponent<Platform::UI::Image>();
    handleImage->SetRaycastTarget(false);
    auto* toggle = track->AddComponent<Common::SettingsToggle>();
    // The toggle only receives its parts here. Its state and change callback come later, from
    // InitializeToggles.
    toggle->Button_ = button;
    toggle->ToggleHandle_ = TemplateParts::RectOf(*handle);
    toggle->GreenBackground_ = green;
    toggle->RedBackground_ = red;
    return toggle;
}

Platform::UI::Slider* SliderRow(Platform::GameObject& list) {
    Platform::GameObject* row = Row(list, "BrightnessRow");
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*row, "Name", {0, 0.5f}, {320, RowHeight}), "Label",
                                  "brightness", 52);
    Platform::GameObject* bar = TemplateParts::AnchoredChild(*row, "BrightnessSlider", {1, 0.5f}, {480, 60});
    auto* track = bar->AddComponent<Platform::UI::Image>();
    track->SetColor(TrackColor);
    Platform::GameObject* fill = TemplateParts::Panel(*bar, "Fill", {1, 0.85f, 0.3f, 1});
    fill->GetComponent<Platform::UI::Image>()->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<Platform::UI::Slider>();
    slider->SetTargetGraphic(track);
    slider->SetFillRect(TemplateParts::RectOf(*fill));
    // InitializeBrightnessSlider looks for this trigger on the slider's own object to learn when a
    // drag starts and ends.
    bar->AddComponent<EventTrigger>();
    return slider;
}

// The row "<name>Row" with its button "<name>Button".
Kivo::Core::EngineUIReplacements::SimpleButton* ButtonRow(Platform::GameObject& list, std::string_view name,
                                                          std::string_view key) {
    Platform::GameObject* row = Row(list, std::string(name) + "Row");
    // The button is 100 high in a row of 110, so neighbouring buttons sit 22 apart: 5 at each edge
    // plus the list's spacing of 12.
    return TemplateParts::LocalizedButton(*row, std::string(name) + "Button", {0.5f, 0.5f}, {RowWidth, RowHeight - 10},
                                          {}, RowButtonColor, key, 52);
}

void Build(Platform::GameObject& root, SettingsViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1700});
    panel->AddComponent<Platform::UI::Image>()->SetColor(PanelColor);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                  "Label", "settings", 72);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);

    Platform::GameObject* list = TemplateParts::AnchoredChild(*panel, "List", {0.5f, 1}, {RowWidth, 1100}, {0, -170});
    auto* stack = panel->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    stack->SetContent(TemplateParts::RectOf(*list));
    stack->SetTopSpacing(0);
    stack->SetBottomSpacing(0);
    stack->SetSpacing(12);
    popup.VerticalContentListComponent_ = stack;
    popup.MusicToggle_ = ToggleRow(*list, "Music", "music");
    popup.SoundToggle_ = ToggleRow(*list, "Sound", "sound");
    popup.HapticToggle_ = ToggleRow(*list, "Haptic", "haptic");
    popup.BrightnessSlider_ = SliderRow(*list);
    popup.LanguageButton_ = ButtonRow(*list, "Language", "language");
    popup.SupportButton_ = ButtonRow(*list, "Support", "support");
    popup.HelpButton_ = ButtonRow(*list, "Help", "help");
    popup.RestoreButton_ = ButtonRow(*list, "Restore", "restore_purchases");
    // The separator and the skip button start inactive; InitializeSkipButtonView later switches
    // both on or off together.
    Platform::GameObject* separator = Row(*list, "SkipButtonSeperator", 6);
    separator->AddComponent<Platform::UI::Image>()->SetColor({1, 1, 1, 0.4f});
    separator->SetActive(false);
    popup.SkipButtonSeperator_ = separator;
    popup.SkipButton_ = ButtonRow(*list, "Skip", "skip_level");
    popup.SkipButton_->GetGameObject()->SetActive(false);
    stack->CalculateAndArrangeContent();

    // The bottom view is pinned to the panel's bottom edge.
    Platform::GameObject* bottom = TemplateParts::AnchoredChild(*panel, "BottomView", {0.5f, 0}, {RowWidth, 230}, {0, 20});
    popup.BottomView_ = TemplateParts::RectOf(*bottom);
    popup.TermsButton_ = TemplateParts::LocalizedButton(*bottom, "TermsButton", {0, 1}, {400, 90}, {},
                                                        RowButtonColor, "terms_of_use", 40);
    popup.PrivacyButton_ = TemplateParts::LocalizedButton(*bottom, "PrivacyButton", {1, 1}, {400, 90}, {},
                                                          RowButtonColor, "privacy_policy", 40);
    Platform::GameObject* version = TemplateParts::AnchoredChild(*bottom, "Version", {0.5f, 0}, {RowWidth, 70});
    popup.VersionText_ = TemplateParts::Label(*version, "Label", "", 40)->GetComponent<Platform::UI::Text>();
    // Child of the panel, not of the bottom view, so it has to be moved on its own when that view
    // grows. Its offset of 260 is 10 more than the view's offset plus height, 20 + 230.
    popup.HomeButton_ = TemplateParts::LocalizedButton(*panel, "HomeButton", {0.5f, 0}, {420, 110}, {0, 260},
                                                       Platform::Color{0.2f, 0.6f, 0.3f, 1}, "home", 52);
}

}  // namespace

void SettingsViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<SettingsViewController>(std::string(TemplateName), &Build);
}

std::string SettingsViewController::StudioWebsite() {
    std::string website;
    try {
        // A missing resource just leaves the site empty, with no error logged here; text that is
        // not valid JSON makes parse throw and is logged below.
        if (const std::optional<std::string> text = Platform::Resources::LoadText(WebsiteSettingsResource)) {
            const nlohmann::json settings = nlohmann::json::parse(*text);
            // contains has to come before operator[]: on a const json object, indexing a missing
            // key is undefined behaviour. A value that is not a string is passed over silently.
            if (settings.is_object() && settings.contains("website") && settings["website"].is_string())
                website = settings["website"].get<std::string>();
        }
    } catch (const std::exception& e) {
        Platform::Debug::LogError(std::string("Cannot read the studio's web site setting: ") + e.what());
    }
    // One fallback covers a missing resource, bad JSON, a wrong type and an empty value. The
    // slashes come off afterwards, so a site ending in "//" loses both and joins with a path such
    // as "/termsofuse.html" by a single slash.
    if (website.empty()) website = std::string(FallbackWebsite);
    while (!website.empty() && website.back() == '/') website.pop_back();
    return website;
}

void SettingsViewController::Initialize() {
    InitializeButtons();
    InitializeToggles();
    if (Platform::UI::Text* version = VersionText_.GetOrNull()) version->SetText(Platform::Application::Version());
    if (SimpleButton* home = HomeButton_.GetOrNull())
        home->GetGameObject()->SetActive(InGame::Session::GameSessionAdmin::ActiveGameSession() != nullptr);
    InitializeBrightnessSlider();
    InitializeSkipButtonView();
}

// Buttons that are not set are skipped. Only the close handler calls HideSelf; the others just
// start their action or show another popup.
void SettingsViewController::InitializeButtons() {
    if (SimpleButton* b = CloseButton_.GetOrNull()) b->Clicked.Add([this] { HideSelf(); });
    if (SimpleButton* b = RestoreButton_.GetOrNull()) b->Clicked.Add([] { IAP::IAPAdmin::RestorePurchase(); });
    if (SimpleButton* b = LanguageButton_.GetOrNull()) b->Clicked.Add([] { UIAdmin::Show<LanguageViewController>(); });
    if (SimpleButton* b = HomeButton_.GetOrNull())
        b->Clicked.Add([] { InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView(); });
    if (SimpleButton* b = TermsButton_.GetOrNull()) b->Clicked.Add([this] { OpenLegalPage(TermsPath); });
    if (SimpleButton* b = PrivacyButton_.GetOrNull()) b->Clicked.Add([this] { OpenLegalPage(PrivacyPath); });
    if (SimpleButton* b = SupportButton_.GetOrNull())
        b->Clicked.Add([] { UIAdmin::Show<Support::SupportViewController>(); });
    if (SimpleButton* b = SkipButton_.GetOrNull())
        b->Clicked.Add([] { UIAdmin::Show<Gameplay::LevelSkipViewController>(); });
    if (SimpleButton* b = HelpButton_.GetOrNull()) b->Clicked.Add([] { UIAdmin::Show<Support::HelpViewController>(); });
}

void SettingsViewController::InitializeToggles() {
    const auto& session = Main::Game::AudioSession();
    const auto state = session ? session->GetSessionState()
                               : Kivo::Systems::AudioSystem::Session::AudioSession::AudioSessionState{};
    if (Common::SettingsToggle* music = MusicToggle_.GetOrNull())
        music->Initialize(state.MusicEnabled, [](bool on) {
            // The session is looked up again on each change instead of being captured, so the
            // callback holds no reference that could outlive it, and a change made while there is
            // none reaches nothing.
            if (const auto& audio = Main::Game::AudioSession()) audio->SetMusicIsEnabled(on);
        });
    if (Common::SettingsToggle* sound = SoundToggle_.GetOrNull())
        sound->Initialize(state.SfxEnabled, [](bool on) {
            if (const auto& audio = Main::Game::AudioSession()) audio->SetSfxIsEnabled(on);
        });
    // Haptics do not belong to the audio session: the state is read from HapticPlayer and changes
    // go through Game.
    if (Common::SettingsToggle* haptic = HapticToggle_.GetOrNull())
        haptic->Initialize(Haptic::HapticPlayer::HapticsEnabled, [](bool on) { Main::Game::SetHapticEnabled(on); });
}

void SettingsViewController::InitializeBrightnessSlider() {
    Platform::UI::Slider* slider = BrightnessSlider_.GetOrNull();
    if (!slider) return;
    // Showing the stored value is no choice of the player's: no change event.
    slider->SetValueWithoutNotify(Utilities::BrightnessAdmin::GetBrightness());
    // Registered as object and method, not as a lambda, so that OnDestroy can remove it by the
    // same pair.
    slider->OnValueChanged.Add(this, &SettingsViewController::OnBrightnessChanged);
    auto* trigger = slider->GetGameObject()->GetComponent<EventTrigger>();
    if (!trigger) trigger = slider->GetGameObject()->AddComponent<EventTrigger>();
    // The trigger callbacks hold a Ref and test it on each call, so a destroyed slider is ignored
    // instead of being read through a dangling pointer.
    Platform::Ref<Platform::UI::Slider> sliderRef(slider);
    trigger->SetTriggers({
        {EventTrigger::EventTriggerType::PointerDown,
         [this, sliderRef](Platform::UI::PointerEventData&) {
             // Start of a drag: the value to compare with on release. Down at 0.4 and up at 0.7
             // sends 0.7; a drag that comes back to exactly 0.4 sends nothing.
             if (Platform::UI::Slider* s = sliderRef.GetOrNull()) _brightnessOnPointerDown = s->Value();
         }},
        {EventTrigger::EventTriggerType::PointerUp,
         [this, sliderRef](Platform::UI::PointerEventData&) {
             Platform::UI::Slider* s = sliderRef.GetOrNull();
             if (s && s->Value() != _brightnessOnPointerDown) Analytics::Tracker::BrightnessEvent(s->Value());
         }},
    });
}

// Runs on each value change during a drag, so the brightness follows the finger while the
// analytics event waits for the release.
void SettingsViewController::OnBrightnessChanged(float value) { Utilities::BrightnessAdmin::SetBrightnessFromUser(value); }

void SettingsViewController::InitializeSkipButtonView() {
    const auto& config = Main::Game::Config();
    // The order of the && chain matters: config and EconomyConfig are tested for null before
    // LevelSkipEnabled is read through them, and with no session the setting is not resolved at
    // all.
    const bool offered = InGame::Session::GameSessionAdmin::ActiveGameSession() != nullptr && config &&
                         config->EconomyConfig() && config->EconomyConfig()->LevelSkipEnabled().Resolve();
    SetActive(SkipButton_, offered);
    SetActive(SkipButtonSeperator_, offered);
    if (!offered) return;
    if (Platform::RectTransform* bottom = BottomView_.GetOrNull()) {
        // Must be read before the resize, or the height difference below would come out as zero.
        const float oldHeight = bottom->GetRect().height;
        bottom->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, BottomViewHeight_);
        const Platform::Vector2 position = bottom->AnchoredPosition();
        // A resize grows the rect around its pivot, so the growth above the pivot is taken back to
        // hold the top edge still. From 230 to 330 is 100: pivot y 0 moves the view down 100, 0.5
        // moves it 50 and 1 leaves it.
        bottom->SetAnchoredPosition(
            {position.x, position.y - (BottomViewHeight_ - oldHeight) * (1 - bottom->Pivot().y)});
    }
    if (auto* stack = VerticalContentListComponent_.GetOrNull()) stack->CalculateAndArrangeContent();
    if (SimpleButton* home = HomeButton_.GetOrNull()) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(home->GetTransform());
        // Relative move, 260 to 370 with the default offset. It adds up on each call, so this
        // method must run once per popup, as it does from Initialize.
        if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() + Platform::Vector2{0, HomeButtonVerticalOffset_});
    }
}

void SettingsViewController::OnShow() {
    // The brightness may have changed since the popup was last visible. Setting it without notify
    // keeps OnBrightnessChanged from passing it on as the player's choice.
    if (Platform::UI::Slider* slider = BrightnessSlider_.GetOrNull())
        slider->SetValueWithoutNotify(Utilities::BrightnessAdmin::GetBrightness());
}

bool SettingsViewController::OnBackKey() {
    HideSelf();
    return true;
}

void SettingsViewController::OpenLegalPage(std::string_view path) {
    // The site setting is loaded and parsed again on each click; nothing is cached.
    Platform::Application::OpenURL(StudioWebsite() + std::string(path));
}

void SettingsViewController::OnDestroy() {
    // The slider may already be destroyed here, hence the test. The base's own teardown comes
    // last.
    if (Platform::UI::Slider* slider = BrightnessSlider_.GetOrNull())
        slider->OnValueChanged.Remove(this, &SettingsViewController::OnBrightnessChanged);
    ViewController<>::OnDestroy();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Settings
