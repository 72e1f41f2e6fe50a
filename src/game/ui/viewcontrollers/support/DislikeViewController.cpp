/*
 * Builds the dislike popup and reports the player's reason to analytics. Build creates one button
 * per entry of Reasons, and Initialize ties each to its position in DislikeButtons_. The choice is
 * not stored in the popup: GetReason finds it by asking the buttons which one is selected.
 * SendFeedback reports that reason, while closing without a choice reports REASON_OTHER.
 */
#include "game/ui/viewcontrollers/support/DislikeViewController.h"

#include "game/analytics/Tracker.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

namespace {

using Common::TemplateParts;

// The reasons offered: the analytics reason and its text's key.
struct Reason {
    std::string_view reason;
    std::string_view key;
};
// The table drives the layout: an entry added here gets its own button, in this order.
constexpr Reason Reasons[] = {
    {"too_hard", "dislike_too_hard"},
    {"too_easy", "dislike_too_easy"},
    {"items_hard_to_see", "dislike_items_hard_to_see"},
    {"boring", "dislike_boring"},
};

void Build(Platform::GameObject& root, DislikeViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1200});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {760, 160}, {0, -20}),
                                  "Label", "dislike_title", 60);
    // The four rows start at -220, -380, -540 and -700, and the last ends at -830. The send
    // button's top is at -1010 in the 1200 high panel, so a fifth row, from -860 to -990, would
    // still fit.
    float y = -220;
    for (const Reason& reason : Reasons) {
        auto* button = TemplateParts::LocalizedButton(*panel, "Reason_" + std::string(reason.reason), {0.5f, 1},
                                                      {780, 130}, {0, y}, Platform::Color{0.25f, 0.35f, 0.6f, 1},
                                                      reason.key, 48);
        Platform::GameObject* handle =
            TemplateParts::AnchoredChild(*button->GetGameObject(), "SelectedHandle", {0, 0.5f}, {50, 50}, {30, 0});
        auto* handleImage = handle->AddComponent<Platform::UI::Image>();
        handleImage->SetColor({0.3f, 0.9f, 0.4f, 1});
        // The handle lies on top of the button, so it must let the pointer through to it.
        handleImage->SetRaycastTarget(false);
        auto* reasonButton = button->GetGameObject()->AddComponent<DislikeReasonButton>();
        reasonButton->Button_ = button;
        reasonButton->SelectedHandle_ = handle;
        reasonButton->Reason_ = std::string(reason.reason);
        popup.DislikeButtons_.emplace_back(reasonButton);
        y -= 160;
    }
    popup.FeedbackButton_ = TemplateParts::LocalizedButton(*panel, "FeedbackButton", {0.5f, 0}, {460, 130}, {0, 60},
                                                           Platform::Color{0.2f, 0.6f, 0.3f, 1}, "send", 56);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
}

}  // namespace

void DislikeViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<DislikeViewController>(std::string(TemplateName), &Build);
}

void DislikeViewController::Initialize() {
    // The index is captured by value, so each click reports its own button's position.
    for (std::size_t i = 0; i < DislikeButtons_.size(); ++i)
        if (DislikeReasonButton* button = DislikeButtons_[i].GetOrNull())
            button->Initialize([this, index = static_cast<int>(i)] { OnReasonSelected(index); });
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &DislikeViewController::Hide);
    if (SimpleButton* feedback = FeedbackButton_.GetOrNull()) {
        feedback->Clicked.Add(this, &DislikeViewController::SendFeedback);
        // Nothing is chosen yet; OnReasonSelected enables sending.
        feedback->SetInteractable(false);
    }
}

// The back key acts as the close button does, including its report.
bool DislikeViewController::OnBackKey() {
    Hide();
    return true;
}

void DislikeViewController::ResetButtons() {
    for (const auto& button : DislikeButtons_)
        if (DislikeReasonButton* b = button.GetOrNull()) b->SetUnSelect();
}

void DislikeViewController::OnReasonSelected(int index) {
    // Clearing all buttons first leaves at most one selected, which GetReason relies on when it
    // returns the first it finds.
    ResetButtons();
    if (index < 0 || static_cast<std::size_t>(index) >= DislikeButtons_.size()) return;
    if (DislikeReasonButton* chosen = DislikeButtons_[static_cast<std::size_t>(index)].GetOrNull()) chosen->Select();
    if (SimpleButton* feedback = FeedbackButton_.GetOrNull()) feedback->SetInteractable(true);
}

std::string DislikeViewController::GetReason() const {
    for (const auto& button : DislikeButtons_)
        if (const DislikeReasonButton* b = button.GetOrNull(); b && b->Selected()) return b->Reason();
    return {};
}

void DislikeViewController::SendFeedback() {
    const std::string reason = GetReason();
    // Without a reason nothing is sent and the popup stays open.
    if (reason.empty()) return;
    Analytics::Tracker::LevelDislikeEvent(ViewData(), reason);
    HideSelf();
}

void DislikeViewController::Hide() {
    // Checked before HideSelf, while the buttons still hold the choice.
    if (GetReason().empty()) Analytics::Tracker::LevelDislikeEvent(ViewData(), std::string(REASON_OTHER));
    HideSelf();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
