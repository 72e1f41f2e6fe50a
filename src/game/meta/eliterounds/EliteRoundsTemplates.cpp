/*
 * Builds the arena's UI prefabs in code and registers them by name. Register is the entry point:
 * it hands the prefab library a builder for the leaderboard row and for two colour variants each
 * of the play button and the background, then lets each arena screen register its own template.
 * The builders receive a root object and add children and components to it, storing the parts that
 * change later in the view's fields. TextPanel and MakeScrollList are the shared building blocks
 * for coloured text boxes and vertical lists.
 */
#include "game/meta/eliterounds/EliteRoundsTemplates.h"

#include <string>

#include "game/meta/eliterounds/EliteRoundsComingSoonViewController.h"
#include "game/meta/eliterounds/EliteRoundsEndOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsEnterViewController.h"
#include "game/meta/eliterounds/EliteRoundsInGameOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsInfoViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardFinishViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardViewController.h"
#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/common/StickyScroll.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using UI::Common::TemplateParts;

// The colour goes on the panel and the text on a child, so the text draws over it. An alpha of 0
// gives plain text with no visible box, as the row's name and reward use it.
Kivo::Core::Tools::CompositeRichText* EliteRoundsTemplates::TextPanel(Platform::GameObject& parent, std::string_view name,
                                                                     Platform::Vector2 anchor, Platform::Vector2 size,
                                                                     Platform::Vector2 position, Platform::Color color,
                                                                     std::string_view text, int fontSize) {
    Platform::GameObject* panel = TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    panel->AddComponent<Platform::UI::Image>()->SetColor(color);
    TemplateParts::Label(*panel, "Text", text, fontSize);
    auto* composite = panel->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    // Called once the label exists, so the composite is validated with its text child already in
    // place.
    composite->OnValidate();
    return composite;
}

// Nests root, viewport and content: the root scrolls, the viewport clips and the content holds the
// rows. The list component and the sticky helper are returned so that the caller can fill the one
// and set up the other.
EliteRoundsTemplates::ScrollList EliteRoundsTemplates::MakeScrollList(Platform::GameObject& parent, Platform::Vector2 anchor,
                                                                      Platform::Vector2 size, Platform::Vector2 position) {
    Platform::GameObject* root = TemplateParts::AnchoredChild(parent, "Scroll", anchor, size, position);
    Platform::GameObject* viewport = TemplateParts::StretchedChild(*root, "Viewport");
    viewport->AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0.15f});
    // Clips rows to the viewport's rectangle; without it they would draw outside the list while
    // scrolling.
    viewport->AddComponent<Platform::UI::RectMask2D>();
    // Anchored to the viewport's top centre, so the list starts at its top. The given size is only
    // the starting one.
    Platform::GameObject* content = TemplateParts::AnchoredChild(*viewport, "Content", {0.5f, 1}, {size.x, size.y});
    auto* list = content->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    list->SetContent(TemplateParts::RectOf(*content));
    list->SetTopSpacing(10);
    list->SetBottomSpacing(10);
    auto* scroll = root->AddComponent<Platform::UI::ScrollRect>();
    // The scroll area needs both rectangles: the content moves, and the viewport sets how far it
    // can go.
    scroll->SetViewport(TemplateParts::RectOf(*viewport));
    scroll->SetContent(TemplateParts::RectOf(*content));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    auto* sticky = root->AddComponent<UI::Common::StickyScroll>();
    return {list, sticky};
}

// Each field of the row view that is filled here points at a part made in this method, so a part
// that is removed or renamed must be changed together with its field.
void EliteRoundsTemplates::BuildRow(Platform::GameObject& root) {
    auto* rect = TemplateParts::RectOf(root);
    // Anchored to the parent's top centre with the pivot in the middle, so a position names the
    // row's centre: a row whose top edge lies 10 below the parent's top sits at y = -70, 10 plus
    // half of 120.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({860, 120});
    auto* background = root.AddComponent<Platform::UI::Image>();
    background->SetColor({0.22f, 0.26f, 0.4f, 1});
    auto* row = root.AddComponent<UI::Common::LeaderboardEntryView>();
    row->BackgroundImage_ = background;
    row->RankText_ = TextPanel(root, "Rank", {0, 0.5f}, {110, 100}, {10, 0}, {0.1f, 0.12f, 0.2f, 1}, "1", 48);
    // Has the same place and size as the plain rank panel and differs in colour, as the two points
    // panels below do. Choosing between them is not done here, so a change to one's layout must be
    // made to the other.
    row->PlayerRankText_ = TextPanel(root, "PlayerRank", {0, 0.5f}, {110, 100}, {10, 0}, {0.85f, 0.6f, 0.15f, 1}, "1", 48);
    // The offsets from the left add each part's width and a gap of 10: 10 + 110 + 10 = 130 for the
    // picture, then 130 + 100 + 10 = 240 for the name.
    Platform::GameObject* picture = TemplateParts::AnchoredChild(root, "Picture", {0, 0.5f}, {100, 100}, {130, 0});
    row->ProfilePicture_ = picture->AddComponent<Platform::UI::Image>();
    row->NameText_ = TextPanel(root, "Name", {0, 0.5f}, {360, 100}, {240, 0}, {0, 0, 0, 0}, "", 42);
    row->PointText_ = TextPanel(root, "Points", {1, 0.5f}, {150, 100}, {-150, 0}, {0.1f, 0.12f, 0.2f, 1}, "0", 44);
    row->PlayerPointText_ = TextPanel(root, "PlayerPoints", {1, 0.5f}, {150, 100}, {-150, 0}, {0.85f, 0.6f, 0.15f, 1}, "0", 44);
    Platform::GameObject* reward = TemplateParts::AnchoredChild(root, "RewardIcon", {1, 0.5f}, {130, 100}, {-10, 0});
    reward->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.7f, 0.4f, 1});
    // A child of the icon, so hiding the icon hides the reward text with it.
    row->RewardText_ = TextPanel(*reward, "Reward", {0.5f, 0.5f}, {130, 100}, {}, {0, 0, 0, 0}, "", 40);
    row->RewardIcon_ = reward;
    // The three markers share the top left corner and start hidden, so that one can be switched on
    // by place. They are stored in order: index 0 is first place.
    for (int place = 0; place < 3; ++place) {
        Platform::GameObject* marker =
            TemplateParts::AnchoredChild(root, "Placement" + std::to_string(place + 1), {0, 1}, {24, 24}, {4, -4});
        // Darkens by place: 1.0, 0.8 and 0.6, which makes the red and green parts 1.0 and 0.8 for
        // first place and 0.6 and 0.48 for third.
        const float shade = 1.0f - 0.2f * static_cast<float>(place);
        marker->AddComponent<Platform::UI::Image>()->SetColor({shade, 0.8f * shade, 0.2f, 1});
        marker->SetActive(false);
        row->RankPlacement_.emplace_back(marker);
    }
}

namespace {
// A play button of that colour, as big as the home screen's own.
void BuildPlayButton(Platform::GameObject& root, Platform::Color color) {
    // Named as the home screen's own, so whatever finds the play button finds this one.
    root.SetName("PlayButton");
    auto* rect = TemplateParts::RectOf(root);
    rect->SetSizeDelta({640, 220});
    root.AddComponent<Platform::UI::Image>()->SetColor(color);
    TemplateParts::Label(root, "Label", "", 90);
    auto* button = root.AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    // Needs the image added above, which GetComponent looks up on the same object.
    button->SetTargetGraphic(root.GetComponent<Platform::UI::Image>());
    // Comes last, as it is handed the finished button to build on.
    UI::Common::PlayButtonComponent::BuildTemplate(*button);
}

// Anchors at opposite corners with zero offsets make it fill its parent at any size.
void BuildBackground(Platform::GameObject& root, Platform::Color color) {
    auto* rect = TemplateParts::RectOf(root);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    root.AddComponent<Platform::UI::Image>()->SetColor(color);
}
}  // namespace

// The builders work on the root's rectangle, hence the UI roots. The lambdas exist to fix a
// colour, as a builder is given the root alone; the arena and default variants share the same code
// and differ in nothing else.
void EliteRoundsTemplates::Register() {
    using Platform::Prefab;
    using Platform::PrefabLibrary;
    PrefabLibrary::Register(std::string(RowName), &BuildRow, Prefab::Root::UI);
    PrefabLibrary::Register(
        std::string(PlayButtonName), [](Platform::GameObject& root) { BuildPlayButton(root, {0.85f, 0.55f, 0.15f, 1}); },
        Prefab::Root::UI);
    PrefabLibrary::Register(
        std::string(BackgroundName), [](Platform::GameObject& root) { BuildBackground(root, {0.3f, 0.16f, 0.36f, 1}); },
        Prefab::Root::UI);
    PrefabLibrary::Register(
        std::string(DefaultPlayButtonName),
        [](Platform::GameObject& root) { BuildPlayButton(root, {0.35f, 0.75f, 0.35f, 1}); }, Prefab::Root::UI);
    PrefabLibrary::Register(
        std::string(DefaultBackgroundName),
        [](Platform::GameObject& root) { BuildBackground(root, {0.33f, 0.55f, 0.62f, 1}); }, Prefab::Root::UI);
    // A new arena screen with a template of its own needs its call added to this list.
    EliteRoundsEnterViewController::RegisterTemplate();
    EliteRoundsLeaderboardOnboardingViewController::RegisterTemplate();
    EliteRoundsLeaderboardViewController::RegisterTemplate();
    EliteRoundsInfoViewController::RegisterTemplate();
    EliteRoundsLeaderboardFinishViewController::RegisterTemplate();
    EliteRoundsComingSoonViewController::RegisterTemplate();
    EliteRoundsEndOnboardingViewController::RegisterTemplate();
    EliteRoundsInGameOnboardingViewController::RegisterTemplate();
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
