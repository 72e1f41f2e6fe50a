/*
 * Builds the daily task screen in code and stores a reference to the parts the logic needs in the
 * public fields of the controller, the rows and the bonus button. BuildScreen makes the panel, the
 * empty list, the overview bar, the bonus panel and the coin counter. The rows are not built
 * there: the screen gets RowTemplate as a prefab, and the controller's Initialize makes instances
 * of it under Content_. Initialize and OnShow work through these fields, so BuildScreen has to run
 * before them.
 */
#include "game/ui/viewcontrollers/dailytask/DailyTaskTemplates.h"

#include <string>
#include <string_view>

#include "game/ui/common/Clock.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/dailytask/BonusTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

using CityRush::CityRushPopupTemplates;
using Common::TemplateParts;
using Kivo::Systems::TweenSystem::TweenSettings;
using Text = Kivo::Core::Tools::CompositeRichText;

namespace {

constexpr Platform::Color PanelColor{0.2f, 0.22f, 0.38f, 1};
constexpr Platform::Color RowColor{0.3f, 0.33f, 0.52f, 1};
constexpr Platform::Color TrackColor{0.12f, 0.12f, 0.2f, 1};
constexpr Platform::Color FillColor{0.98f, 0.78f, 0.25f, 1};
constexpr Platform::Color ClaimColor{0.35f, 0.75f, 0.35f, 1};
// Shared by the row and the claimable panel laid over it, so that the panel still covers the whole
// row when the height changes.
constexpr float RowHeight = 170;

// The image makes the box visible and also serves as the background for whatever the caller puts
// inside. The position is an offset from the anchor, so a box anchored to the right or top edge
// takes negative values to move inwards.
Platform::GameObject* Box(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                          Platform::Vector2 size, Platform::Vector2 position, Platform::Color color) {
    Platform::GameObject* box = TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    box->AddComponent<Platform::UI::Image>()->SetColor(color);
    return box;
}

// The label is a child of an anchored box and fills no field by itself; the caller has to store
// the returned text to be able to change it later.
Text* TextAt(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor, Platform::Vector2 size,
             Platform::Vector2 position, int fontSize) {
    Platform::GameObject* box = TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    return CityRushPopupTemplates::Text(*box, "Label", fontSize);
}

// A masked bar whose filler the bar moves; its two progress texts (beside and over the filler)
// are the caller's.
Common::MaskedProgressBar* ProgressBar(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                                       Platform::Vector2 size, Platform::Vector2 position) {
    Platform::GameObject* bar = Box(parent, name, anchor, size, position, TrackColor);
    // The filler sits inside a separate clipping area, so whatever part of it leaves the area is
    // cut off while the track behind stays whole.
    Platform::GameObject* area = TemplateParts::StretchedChild(*bar, "Area");
    area->AddComponent<Platform::UI::RectMask2D>();
    Platform::GameObject* fill = TemplateParts::StretchedChild(*area, "Fill");
    fill->AddComponent<Platform::UI::Image>()->SetColor(FillColor);
    Platform::RectTransform* fillRect = TemplateParts::RectOf(*fill);
    // Both anchors are at x 0 and span the full height, so the size delta's x is the filler's
    // whole width and its y of 0 keeps it as high as the area. With the pivot on the left edge, a
    // growing width extends to the right. The bar therefore starts empty.
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0, 1});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetSizeDelta({0, 0});
    auto* progress = bar->AddComponent<Common::MaskedProgressBar>();
    progress->SetAreaRectTransform(TemplateParts::RectOf(*area));
    progress->SetFiller(fillRect);
    // Half the bar's height: 22 for the 44 high task and bonus bars, 28 for the 56 high overview
    // bar.
    progress->SetRadius(size.y / 2);
    progress->SetTweenSettings(TweenSettings::Linear(0.4f));
    return progress;
}

// Runs as the builder of the row prefab, so it fills in looks and references but no task data; the
// controller passes a task's index later through Refresh. The DailyTaskButton has to sit on the
// root because the list template creates rows by that component.
void BuildRow(Platform::GameObject& root) {
    // Hung from the list's top edge, where the list counts its places from: from the middle the
    // third row would reach down over the overview bar.
    Platform::RectTransform* rect = TemplateParts::RectOf(root);
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({900, RowHeight});
    root.AddComponent<Platform::UI::Image>()->SetColor(RowColor);
    auto* row = root.AddComponent<DailyTaskButton>();
    row->TaskText_ = TextAt(root, "TaskText", {0, 0.5f}, {560, 60}, {30, 35}, 40);
    row->MaskedProgressBar_ = ProgressBar(root, "Progress", {0, 0.5f}, {560, 44}, {30, -35});
    // The reference was set on the line before, so it can be followed here without a null check.
    Platform::GameObject& bar = *row->MaskedProgressBar_.GetOrNull()->GetGameObject();
    // Both progress texts have the same size and place. They are children of the bar and not of
    // its masked area, so the mask does not clip them.
    row->ProgressText_ = TextAt(bar, "ProgressText", {0.5f, 0.5f}, {560, 44}, {}, 32);
    row->ProgressText_OverFiller_ = TextAt(bar, "ProgressTextOverFiller", {0.5f, 0.5f}, {560, 44}, {}, 32);
    // Centred on the row, this text lies across both the task text (centred 35 above the middle)
    // and the bar (35 below), so it is readable when those two are hidden.
    row->ClaimedTaskText_ = TextAt(root, "ClaimedTaskText", {0, 0.5f}, {560, 60}, {30, 0}, 40);
    Platform::GameObject* reward = Box(root, "RewardBackground", {1, 0.5f}, {240, 140}, {-20, 0}, TrackColor);
    row->RewardBackground_ = reward;
    row->RewardIcon_ = Box(*reward, "RewardIcon", {0.5f, 0.5f}, {90, 90}, {-50, 0}, {1, 1, 1, 1})
                           ->GetComponent<Platform::UI::Image>();
    row->CountText_ = TextAt(*reward, "CountText", {0.5f, 0.5f}, {110, 60}, {60, 0}, 40);
    // Takes the place of the reward: with offsets counted from edge to edge, 85 plus half of 110
    // gives the same centre, 140 from the right, as 20 plus half of the background's 240.
    Platform::GameObject* check = Box(root, "CheckIcon", {1, 0.5f}, {110, 110}, {-85, 0}, ClaimColor);
    row->CheckIcon_ = check;
    // Over the row's end while the task can be claimed: the reward again with the claim button.
    Platform::GameObject* claimable = Box(root, "ClaimablePanel", {0.5f, 0.5f}, {900, RowHeight}, {}, RowColor);
    // Made after the row's other children and as large as the row, with an opaque colour, so it
    // hides them while it is active. A new child added to the row after this point would be drawn
    // on top of it.
    row->ClaimablePanel_ = claimable;
    row->ClaimableLevelCountText_ = TextAt(*claimable, "ClaimableText", {0, 0.5f}, {560, 60}, {30, 0}, 40);
    row->ClaimableIcon_ = Box(*claimable, "ClaimableIcon", {1, 0.5f}, {80, 80}, {-250, 0}, {1, 1, 1, 1})
                              ->GetComponent<Platform::UI::Image>();
    row->ClaimableRewardCount_ = TextAt(*claimable, "ClaimableRewardCount", {1, 0.5f}, {90, 60}, {-340, 0}, 40);
    row->ClaimButton_ = TemplateParts::LocalizedButton(*claimable, "ClaimButton", {1, 0.5f}, {220, 120}, {-20, 0},
                                                       ClaimColor, "claim", 40);
    // A new row starts in its plain state, without the claim button.
    claimable->SetActive(false);
    row->CheckIconTweenSettings_ = TweenSettings::Linear(0.3f);
}

// The locked and unlocked panels fill the same 900 by 380 area and are switched by the bonus
// button. Their separate canvas groups let one fade out while the other fades in.
void BuildBonus(Platform::GameObject& panel, DailyTaskViewController& screen) {
    Platform::GameObject* root = TemplateParts::AnchoredChild(panel, "BonusTask", {0.5f, 0}, {900, 380}, {0, 40});
    auto* bonus = root->AddComponent<BonusTaskButton>();
    screen.BonusTaskButton_ = bonus;
    Platform::GameObject* locked = Box(*root, "LockedPanel", {0.5f, 0.5f}, {900, 380}, {}, RowColor);
    bonus->LockedPanel_ = locked;
    bonus->LockedPanelCanvasGroup_ = locked->AddComponent<Platform::UI::CanvasGroup>();
    bonus->Lock_ = Box(*locked, "Lock", {0.5f, 0.5f}, {120, 120}, {0, 60}, TrackColor);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*locked, "Hint", {0.5f, 0}, {860, 80}, {0, 30}),
                                  "Label", "daily_task_bonus_locked", 36);
    Platform::GameObject* unlocked = Box(*root, "UnlockedPanel", {0.5f, 0.5f}, {900, 380}, {}, RowColor);
    bonus->UnlockedPanel_ = unlocked;
    bonus->CanvasGroup_ = unlocked->AddComponent<Platform::UI::CanvasGroup>();
    bonus->BonusTaskText_ = TextAt(*unlocked, "BonusTaskText", {0, 1}, {560, 70}, {30, -40}, 40);
    // The same object is stored twice: as a button for its clicks and as the target of the chest's
    // scale tween.
    auto* chest = TemplateParts::Button(*unlocked, "Chest", {1, 0.5f}, {200, 200}, {-40, 40}, FillColor, "", 30);
    bonus->ChestButton_ = chest;
    bonus->ChestTransform_ = chest->GetGameObject();
    bonus->RewardTooltip_ = CityRushPopupTemplates::RewardTooltip(*chest->GetGameObject());
    bonus->Progressbar_ = ProgressBar(*unlocked, "Progress", {0, 0.5f}, {560, 44}, {30, 0});
    Platform::GameObject& bar = *bonus->Progressbar_.GetOrNull()->GetGameObject();
    bonus->ProgressText_ = TextAt(bar, "ProgressText", {0.5f, 0.5f}, {560, 44}, {}, 32);
    bonus->ProgressText_OverFiller_ = TextAt(bar, "ProgressTextOverFiller", {0.5f, 0.5f}, {560, 44}, {}, 32);
    bonus->ClaimButton_ = TemplateParts::LocalizedButton(*unlocked, "ClaimButton", {0.5f, 0}, {300, 110}, {0, 30},
                                                         ClaimColor, "claim", 44);
    bonus->LockedPanelFadeOutTween_ = TweenSettings::Linear(0.3f);
    bonus->FadeInTween_ = TweenSettings::Linear(0.3f);
    bonus->ChestScaleInTween_ = TweenSettings::Linear(0.3f);
    // The bonus starts locked; the later and therefore upper panel has to be off for the locked
    // one to be seen.
    unlocked->SetActive(false);
}

}  // namespace

// The prefab is made on the first call and shared by later ones; a static local is initialised
// once even if calls overlap. It is const, so a caller cannot change the rows of another.
std::shared_ptr<const Platform::Prefab> DailyTaskTemplates::RowTemplate() {
    static const auto row = std::make_shared<const Platform::Prefab>("DailyTaskRow", &BuildRow, Platform::Prefab::Root::UI);
    return row;
}

void DailyTaskTemplates::BuildScreen(Platform::GameObject& root, DailyTaskViewController& screen) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = Box(root, "Panel", {0.5f, 0.5f}, {980, 1640}, {}, PanelColor);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {900, 120}, {0, -30}),
                                  "Label", "daily_task_title", 64);
    screen.Clock_ = CityRushPopupTemplates::Countdown(*panel, -150);
    screen.CloseButton_ = TemplateParts::CloseButton(*panel, {.color = {0.75f, 0.3f, 0.3f, 1}});
    // Measured from the bottom of the 1640 high panel, the list takes 600 to 1400, the overview
    // bar 460 to 516 and the bonus panel 40 to 420. Moving or enlarging one of them has to respect
    // the gaps between.
    Platform::GameObject* content = TemplateParts::AnchoredChild(*panel, "Content", {0.5f, 1}, {900, 800}, {0, -240});
    screen.Content_ = TemplateParts::RectOf(*content);
    auto* list = content->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    list->SetContent(TemplateParts::RectOf(*content));
    list->SetTopSpacing(0);
    list->SetBottomSpacing(0);
    list->SetSpacing(20);
    // The container keeps its fixed height of 800 whatever the number of rows.
    list->SetSetContainerHeight(false);
    screen.VerticalContentListComponent_ = list;
    screen.DailyTaskButtonTemplate_ = Kivo::Core::Types::Template<DailyTaskButton>(RowTemplate());
    screen.LockedStateProgressBar_ = ProgressBar(*panel, "Overview", {0.5f, 0}, {760, 56}, {0, 460});
    screen.LockedStateProgressText_ =
        TextAt(*screen.LockedStateProgressBar_.GetOrNull()->GetGameObject(), "Text", {0.5f, 0.5f}, {760, 56}, {}, 38);
    BuildBonus(*panel, screen);
    // Hangs from the screen's root and not from the panel, so it stays in the screen's top left
    // corner if the panel is moved or resized.
    Platform::GameObject* coins = Box(root, "CoinCounter", {0, 1}, {320, 110}, {40, -40}, TemplateParts::LabelPlate);
    auto* coinView = coins->AddComponent<Coin::CoinCountView>();
    coinView->SetCoinText(TextAt(*coins, "Count", {0.5f, 0.5f}, {320, 110}, {}, 60));
    screen.CoinCountView_ = coinView;
    screen.ProgressBarFillDelay_ = 0.5f;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
