/*
 * Builds the level skip popup and runs it from the ticked reasons to the completed level. Build
 * creates the widgets and stores them in the popup's references; Initialize then wires the clicks
 * and sets the state with nothing ticked. Each toggle recomputes the skip button and the panel
 * height from the reason buttons themselves, which hold the only record of what is ticked. Skip
 * decides between the free way and the advertisement, and both end in HandleLevelSkip, which
 * reports the reasons, hides the popup and completes the level.
 */
#include "game/ui/viewcontrollers/gameplay/LevelSkipViewController.h"

#include "game/analytics/Tracker.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Exceptions.h"
#include "platform/render/GrayscaleShader.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

using Common::TemplateParts;

// The reasons offered: the analytics reason and its text's key; "other" last.
struct Reason {
    std::string_view reason;
    std::string_view key;
};
// The position in this table is the number sent to analytics: ticking the first and the last row
// sends 0 and 3. Reordering or inserting rows therefore changes the meaning of the numbers as well
// as the order on screen.
constexpr Reason Reasons[] = {
    {"too_hard", "level_skip_too_hard"},
    {"items_hard_to_see", "level_skip_items_hard_to_see"},
    {"boring", "level_skip_boring"},
    {LevelSkipViewController::REASON_OTHER, "level_skip_other"},
};

// Throws rather than returning null, so callers can use the result unchecked.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The level skip popup needs the game's stored values.");
    return *data;
}

void SetGrayscale(const Platform::Ref<Platform::UI::Image>& image, float amount) {
    if (Platform::UI::Image* live = image.GetOrNull()) live->SetMaterialFloat(Platform::GrayscaleShader::GrayscaleAmount, amount);
}

void Build(Platform::GameObject& root, LevelSkipViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, popup.PanelHeight_});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    popup.Panel_ = TemplateParts::RectOf(*panel);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {760, 140}, {0, -20}), "Label",
                                  "level_skip_title", 60);
    // The rows hang from the panel's top edge at -180, -320, -460 and -600, which leaves y at -740
    // and puts the input area at -750. The skip button is anchored to the bottom edge instead, so
    // it moves down as the panel grows and makes room for the text field.
    float y = -180;
    for (const Reason& reason : Reasons) {
        auto* button = TemplateParts::LocalizedButton(*panel, "Reason_" + std::string(reason.reason), {0.5f, 1},
                                                      {780, 120}, {0, y}, Platform::Color{0.25f, 0.35f, 0.6f, 1},
                                                      reason.key, 46);
        Platform::GameObject* handle =
            TemplateParts::AnchoredChild(*button->GetGameObject(), "SelectedHandle", {0, 0.5f}, {50, 50}, {30, 0});
        auto* handleImage = handle->AddComponent<Platform::UI::Image>();
        handleImage->SetColor({0.3f, 0.9f, 0.4f, 1});
        // The sign lies on top of its button and would otherwise take the presses made on it.
        handleImage->SetRaycastTarget(false);
        auto* reasonButton = button->GetGameObject()->AddComponent<Support::DislikeReasonButton>();
        reasonButton->Button_ = button;
        reasonButton->SelectedHandle_ = handle;
        reasonButton->Reason_ = std::string(reason.reason);
        // Added in table order, so an index into ReasonButtons_ is also an index into Reasons.
        popup.ReasonButtons_.emplace_back(reasonButton);
        y -= 140;
    }
    Platform::GameObject* area = TemplateParts::AnchoredChild(*panel, "InputArea", {0.5f, 1}, {820, 220}, {0, y - 10});
    popup.InputArea_ = area;
    popup.InputField_ = TemplateParts::TextField(*area, "InputField", "level_skip_other_placeholder", {0.5f, 0.5f},
                                                 {820, 200}, {});
    auto* skip = TemplateParts::Button(*panel, "SkipButton", {0.5f, 0}, {520, 140}, {0, 50},
                                       Platform::Color{0.2f, 0.6f, 0.3f, 1}, "", 52);
    popup.SkipButton_ = skip;
    popup.ButtonImage_ = skip->GetGameObject()->GetComponent<Platform::UI::Image>();
    // The same text exists twice, once in normal colour and once in grey. UpdateButtonVisual shows
    // one and hides the other.
    Platform::GameObject* active = TemplateParts::LocalizedLabel(*skip->GetGameObject(), "ButtonText", "skip_level", 52);
    Platform::GameObject* inactive = TemplateParts::LocalizedLabel(*skip->GetGameObject(), "ButtonGrayText", "skip_level", 52);
    inactive->GetComponent<Platform::UI::Text>()->SetColor({0.7f, 0.7f, 0.7f, 1});
    popup.ButtonText_ = active;
    popup.ButtonGrayText_ = inactive;
    Platform::GameObject* ad = TemplateParts::AnchoredChild(*skip->GetGameObject(), "AdIcon", {1, 1}, {70, 70}, {10, 10});
    auto* adImage = ad->AddComponent<Platform::UI::Image>();
    adImage->SetColor({0.95f, 0.75f, 0.2f, 1});
    adImage->SetRaycastTarget(false);
    TemplateParts::Label(*ad, "Label", "AD", 30);
    popup.AdIcon_ = adImage;
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
}

}  // namespace

void LevelSkipViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<LevelSkipViewController>(std::string(TemplateName), &Build);
}

void LevelSkipViewController::Initialize() {
    // The index is copied into each callback, so every button keeps its own number after the loop
    // has moved on. A dead reference is passed over without shifting the numbers of those after
    // it.
    for (std::size_t i = 0; i < ReasonButtons_.size(); ++i)
        if (Support::DislikeReasonButton* button = ReasonButtons_[i].GetOrNull())
            button->Initialize([this, index = static_cast<int>(i)] { ToggleReason(index); });
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });  // the button goes with the popup
    if (SimpleButton* skip = SkipButton_.GetOrNull()) {
        skip->Clicked.Add(this, &LevelSkipViewController::Skip);
        skip->SetInteractable(false);
    }
    UpdateButtonVisual(false);
    UpdatePanelHeight();
    // Read once when the popup is set up: the sign stays off for a player whose free skip is still
    // to come.
    SetActive(AdIcon_, Data().HasUsedLevelSkip.Value());
}

bool LevelSkipViewController::AnySelected() const {
    for (const auto& button : ReasonButtons_)
        if (const Support::DislikeReasonButton* b = button.GetOrNull(); b && b->Selected()) return true;
    return false;
}

// Looks for the reason's text and not for a fixed index, so the field still opens for the right
// row if the table is reordered.
bool LevelSkipViewController::OtherSelected() const {
    for (const auto& button : ReasonButtons_)
        if (const Support::DislikeReasonButton* b = button.GetOrNull(); b && b->Selected() && b->Reason() == REASON_OTHER)
            return true;
    return false;
}

void LevelSkipViewController::UpdateButtonVisual(bool active) {
    // An amount of 1 is fully grey and 0 is full colour.
    const float amount = active ? 0.0f : 1.0f;
    SetGrayscale(ButtonImage_, amount);
    SetGrayscale(AdIcon_, amount);
    SetActive(ButtonText_, active);
    SetActive(ButtonGrayText_, !active);
}

void LevelSkipViewController::ToggleReason(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ReasonButtons_.size()) return;
    Support::DislikeReasonButton* button = ReasonButtons_[static_cast<std::size_t>(index)].GetOrNull();
    if (!button) return;
    if (button->Selected()) button->SetUnSelect();
    else button->Select();
    // Asked of all buttons after the change, because unticking one reason must leave the skip
    // button active while another is still ticked.
    const bool active = AnySelected();
    if (SimpleButton* skip = SkipButton_.GetOrNull()) skip->SetInteractable(active);
    UpdateButtonVisual(active);
    UpdatePanelHeight();
}

void LevelSkipViewController::UpdatePanelHeight() {
    const bool other = OtherSelected();
    if (Platform::RectTransform* panel = Panel_.GetOrNull()) {
        // The old height has to be read before the resize, since the shift below is worked out
        // from the difference.
        const float old = panel->GetRect().height;
        const float height = other ? PanelExpandedHeight_ : PanelHeight_;
        panel->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
        const Platform::Vector2 at = panel->AnchoredPosition();
        // Resizing happens around the pivot, so the panel is moved back by the distance its centre
        // travelled. Growing from 900 to 1200 with the pivot at the top (1) pushes the centre down
        // by 150, and -300 * (0.5 - 1) lifts it by 150. With a centred pivot the shift is 0, and
        // so it is when the height does not change, so repeated calls do not let the panel drift.
        panel->SetAnchoredPosition({at.x, at.y - (height - old) * (0.5f - panel->Pivot().y)});
    }
    SetActive(InputArea_, other);
    RefreshRaycasters();
}

void LevelSkipViewController::Skip() {
    if (!AnySelected()) return;
    PersistentData::PersistentDataHandler& data = Data();
    // Read before the flag is set; the other way round the first skip would already ask for an
    // advertisement.
    const bool used = data.HasUsedLevelSkip.Value();
    data.HasUsedLevelSkip.SetValue(true);
    if (!used) {
        HandleLevelSkip();
        return;
    }
    // Blocks a second press while the advertisement runs. Only the failure branch gives the input
    // back, with the ticked reasons kept; after a success the popup is hidden.
    SetInteractable(false);
    // The result may arrive after the popup has been destroyed. The reference then yields null and
    // the level is not skipped.
    const Platform::Ref<LevelSkipViewController> self(this);
    Main::Ads::ShowRewarded(std::string(AdScreen), std::string(AdReason),
                            [self](const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
                                LevelSkipViewController* popup = self.GetOrNull();
                                if (!popup) return;
                                if (result.IsSuccess()) popup->HandleLevelSkip();
                                else popup->SetInteractable(true);
                            });
}

void LevelSkipViewController::HandleLevelSkip() {
    InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    // Without a level id no event is sent, but the popup still closes and a running session is
    // still completed. The event goes out first, while the session still stands at the level being
    // skipped.
    if (session && session->LevelData() && !session->LevelData()->Id().empty()) {
        std::vector<int> reasons;
        for (std::size_t i = 0; i < ReasonButtons_.size(); ++i)
            if (const Support::DislikeReasonButton* b = ReasonButtons_[i].GetOrNull(); b && b->Selected())
                reasons.push_back(static_cast<int>(i));
        const Platform::UI::InputField* field = InputField_.GetOrNull();
        // Unticking "other" only hides the field and leaves its text, so the text is sent only
        // while that reason is ticked.
        const std::string other = OtherSelected() && field ? field->Text() : std::string();
        Analytics::Tracker::LevelSkipEvent(session->LevelData()->Id(), Analytics::Tracker::GetLevelOrRoundNumber(), reasons,
                                           other);
    }
    HideSelf();
    if (session) session->CompleteLevel(true).Forget();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
