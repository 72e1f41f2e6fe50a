/*
 * Builds the help popup's objects in code and lays its items out again whenever it shows. The
 * build step creates the items with their fitters at fixed starting heights, Initialize gathers
 * those fitters and hooks up the close button, and OnShow runs the layout. The layout has two
 * stages that must keep their order: items take their final heights first, then the list component
 * places them.
 */
#include "game/ui/viewcontrollers/support/HelpViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/TextAnchor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

namespace {

using Common::TemplateParts;

constexpr float ItemWidth = 840, QuestionHeight = 70, AnswerHeight = 60;

Platform::UI::Text* ItemText(Platform::GameObject& item, std::string_view name, std::string_view key, float y,
                             float height, int fontSize) {
    Platform::GameObject* box = TemplateParts::AnchoredChild(item, name, {0.5f, 1}, {ItemWidth - 40, height}, {0, y});
    auto* text = TemplateParts::LocalizedLabel(*box, "Text", key, fontSize)->GetComponent<Platform::UI::Text>();
    text->SetAlignment(Platform::TextAnchor::UpperLeft);
    // The text's own rectangle is the one that grows, about its middle: the label fills its box
    // exactly, hung from the box's top.
    Platform::RectTransform* rect = TemplateParts::RectOf(*text->GetGameObject());
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({ItemWidth - 40, height});
    // The anchor is the box's top edge and the pivot the text's middle, so half the height down
    // puts the two top edges together: a question 70 tall is centred 35 below the top. Only this
    // inner rectangle is resized later; the box keeps its size.
    rect->SetAnchoredPosition({0, -height / 2});
    return text;
}

void Build(Platform::GameObject& root, HelpViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1600});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                  "Label", "help", 72);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
    Platform::GameObject* list = TemplateParts::AnchoredChild(*panel, "List", {0.5f, 1}, {ItemWidth, 1300}, {0, -180});
    auto* stack = panel->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    stack->SetContent(TemplateParts::RectOf(*list));
    stack->SetTopSpacing(0);
    stack->SetBottomSpacing(0);
    stack->SetSpacing(24);
    popup.VerticalContentListComponent_ = stack;
    for (int i = 1; i <= HelpViewController::ItemCount; ++i) {
        // The extra 30 is three gaps of 10: above the question, between the texts and below the
        // answer, so 10 + 70 + 10 + 60 + 10 = 160. The answer's offset of -90 follows from the
        // same sum.
        Platform::GameObject* item = TemplateParts::AnchoredChild(*list, "HelpItem" + std::to_string(i), {0.5f, 1},
                                                                  {ItemWidth, QuestionHeight + AnswerHeight + 30});
        TemplateParts::RectOf(*item)->SetPivot({0.5f, 0.5f});
        item->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.26f, 0.42f, 1});
        auto* fitter = item->AddComponent<HelpItemHeightFitter>();
        fitter->Container_ = TemplateParts::RectOf(*item);
        fitter->Question_ = ItemText(*item, "Question", "help_question_" + std::to_string(i), -10, QuestionHeight, 46);
        fitter->Answer_ = ItemText(*item, "Answer", "help_answer_" + std::to_string(i), -20 - QuestionHeight,
                                   AnswerHeight, 38);
    }
}

}  // namespace

void HelpViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<HelpViewController>(std::string(TemplateName), &Build);
}

void HelpViewController::Initialize() {
    // Emptied first, so that running this again does not list an item twice.
    _helpItems.clear();
    for (HelpItemHeightFitter* item : GetGameObject()->GetComponentsInChildren<HelpItemHeightFitter>(true))
        _helpItems.emplace_back(item);
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
}

void HelpViewController::OnShow() { RefreshLayout(); }

bool HelpViewController::OnBackKey() {
    HideSelf();
    return true;
}

// Fitting comes before stacking because a grown item extends both ways from its middle pivot and
// would overlap its neighbours if the list kept positions worked out from the old heights.
void HelpViewController::RefreshLayout() {
    for (const auto& item : _helpItems)
        if (HelpItemHeightFitter* fitter = item.GetOrNull()) fitter->Refresh();
    if (auto* stack = VerticalContentListComponent_.GetOrNull()) stack->CalculateAndArrangeContent();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
