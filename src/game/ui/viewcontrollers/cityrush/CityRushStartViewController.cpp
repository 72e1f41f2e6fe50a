/*
 * Shows the race's stages as rows with a selection mark, a tick and a chest, and passes the
 * continue action on to the caller. The template fills parallel lists, one entry per stage, and
 * the rest of the code addresses them by the same zero-based stage index. Initialize attaches the
 * button handlers, OnShow redraws every row from the view data, and OnHide closes the reward
 * bubbles. Reward lists are not part of the view data; they are read from the game config when a
 * chest is tapped.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushStartViewController.h"

#include <string>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/meta/cityrush/CityRushEventState.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Kivo::Systems::Localization::LocalizedTextHandlerExtensions;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

namespace {

// Gives null both for an index outside the list and for an entry whose object is gone. Callers can
// therefore pass -1 or use lists of different lengths, as long as they check the result.
template <typename T>
T* At(const std::vector<Platform::Ref<T>>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].GetOrNull()
                                                                : nullptr;
}

// Points into the config rather than copying, so use the result at once and do not store it. Null
// means there is no config, no race section or no such stage.
const std::vector<Meta::Reward>* ChestRewards(int stageIndex) {
    const auto& config = Main::Game::Config();
    const auto* stage = config && config->CityRushEventConfig() ? config->CityRushEventConfig()->Stage(stageIndex) : nullptr;
    return stage ? &stage->ChestRewards : nullptr;
}

// Resets the scale as well as the active flag, so a scale left over from an earlier tween does not
// carry into this show.
void ShowAtScaleOne(Platform::GameObject* object) {
    object->SetActive(true);
    object->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace

// No subscription tokens are kept, so the handlers stay as long as the buttons do; running this
// twice would make each tap act twice. The template must have set the buttons and lists by then,
// as missing entries are skipped silently.
void CityRushStartViewController::Initialize() {
    if (auto* button = ContinueButton_.GetOrNull())
        button->Clicked.Add([this] {
            // Copied first: the action may show this screen again with new data.
            const std::function<void()> onContinue = ViewData().OnContinue;
            if (onContinue) onContinue();
            HideSelf();
        });
    if (auto* button = CloseButton_.GetOrNull()) button->Clicked.Add([this] { HideSelf(); });
    // Indexes start at 0 but players count from 1, so entry 0 reads as stage 1.
    for (int i = 0; i < static_cast<int>(StageTexts_.size()); ++i)
        if (auto* text = At(StageTexts_, i)) LocalizedTextHandlerExtensions::SetLocalizedText(text, "city_rush_stage", {{"number", i + 1}});
    // The index is captured by value; a reference to the loop variable would dangle by the time of
    // the tap.
    for (int i = 0; i < static_cast<int>(ChestButtons_.size()); ++i)
        if (auto* button = At(ChestButtons_, i)) button->Clicked.Add([this, i] { OnChestClicked(i); });
}

// A missing tooltip counts as not shown. The object must be active and the component enabled, so
// either one being off makes the next tap open it.
bool CityRushStartViewController::IsShown(const Rewards::RewardTooltip* tooltip) {
    return tooltip && tooltip->GetGameObject()->ActiveSelf() && tooltip->Enabled();
}

// Works as a toggle with at most one bubble open. With bubble 1 open, a tap on chest 0 closes 1
// and opens 0; a second tap on chest 0 finds it shown and closes it.
void CityRushStartViewController::OnChestClicked(int stageIndex) {
    Rewards::RewardTooltip* chosen = At(ChestTooltips_, stageIndex);
    const bool wasShown = IsShown(chosen);
    for (int i = 0; i < static_cast<int>(ChestTooltips_.size()); ++i)
        if (auto* other = At(ChestTooltips_, i); other && i != stageIndex) other->ShowRewards(false, true, {});
    // Checked after the loop, so a tap on a chest without a bubble still closes the others.
    if (!chosen) return;
    const std::vector<Meta::Reward>* rewards = ChestRewards(stageIndex);
    // Without configured rewards the bubble is given an empty list rather than a null pointer.
    chosen->ShowRewards(!wasShown, true, rewards ? *rewards : std::vector<Meta::Reward>{});
}

// Ticks stages up to and including done. Those before it appear at once, done itself is tweened in
// when animate is set, and later ones are switched off.
void CityRushStartViewController::ShowCheckMark(int index, int done, bool animate) {
    Platform::GameObject* check = At(StageCheckIcons_, index);
    if (!check) return;
    if (index > done) {
        GenericTweenComponentParentExtensions::TryTweenSetActive(check, false, false, true);
    } else if (index == done && animate) {
        GenericTweenComponentParentExtensions::TryTweenSetActive(check, true, true, true);
        // The particle list may be shorter than the tick list; At then gives null and the tick
        // appears without a burst.
        if (Platform::ParticleSystem* particle = At(CheckIconParticles_, done)) particle->Play();
    } else {
        ShowAtScaleOne(check);
    }
}

// Runs opposite to the ticks: chests of stages before done are hidden and those after it shown.
// The chest at done is hidden at once unless the completion is animated, in which case it is put
// at full scale before its tween starts.
void CityRushStartViewController::ShowChest(int index, int done, bool animate) {
    Platform::GameObject* chest = At(Chests_, index);
    if (!chest) return;
    if (index < done || (index == done && !animate)) {
        chest->SetActive(false);
    } else if (index > done) {
        ShowAtScaleOne(chest);
    } else {
        ShowAtScaleOne(chest);
        GenericTweenComponentParentExtensions::TryTweenSetActive(chest, true, true, true);
    }
}

void CityRushStartViewController::OnShow() {
    const Data& data = ViewData();
    // A Stage beyond the last row matches no index, so no row is marked.
    for (int i = 0; i < static_cast<int>(SelectedStage_.size()); ++i)
        if (auto* mark = At(SelectedStage_, i)) mark->SetActive(i == data.Stage);
    if (auto* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(data.EventTimeLeft), nullptr, Common::ClockMode::Countdown);
    // The stage before the current one is the last one won. For Stage 2 done is 1: row 0 is ticked
    // at once, row 1 is animated if asked for, and row 2 keeps its chest. For Stage 0 done is -1,
    // so no row is ticked and every chest shows.
    const int done = data.Stage - 1;
    const bool animate = data.AnimateCompletion && done >= 0;
    for (int i = 0; i < static_cast<int>(StageCheckIcons_.size()); ++i) ShowCheckMark(i, done, animate);
    for (int i = 0; i < static_cast<int>(Chests_.size()); ++i) ShowChest(i, done, animate);
    if (auto* info = RaceInfo_.GetOrNull())
        LocalizedTextHandlerExtensions::SetLocalizedText(info, "city_rush_race_instruction", {{"number", data.StageGoal}});
}

// Closes every bubble, since one left open would be back at the next show and IsShown would take
// the first tap on its chest as a request to close it.
void CityRushStartViewController::OnHide() {
    for (int i = 0; i < static_cast<int>(ChestTooltips_.size()); ++i)
        if (auto* tooltip = At(ChestTooltips_, i)) tooltip->ShowRewards(false, false, {});
}

void CityRushStartViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushStartViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushStartViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1400});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.3f, 0.22f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {900, 130}, {0, -30}),
                                          "Label", "city_rush_title", 76);
            screen.Clock_ = CityRushPopupTemplates::Countdown(*panel, -170);
            for (int i = 0; i < Meta::CityRush::CityRushEventState::StageCount; ++i) {
                // Rows are 260 apart and 220 high, which leaves a gap of 40: row 0 is at -300, row
                // 1 at -560.
                const float y = -300.0f - 260.0f * static_cast<float>(i);
                Platform::GameObject* row = TemplateParts::AnchoredChild(*panel, "Stage" + std::to_string(i + 1),
                                                                         {0.5f, 1}, {880, 220}, {0, y});
                row->AddComponent<Platform::UI::Image>()->SetColor({0.22f, 0.4f, 0.3f, 1});
                Platform::GameObject* selected = TemplateParts::Panel(*row, "Selected", {1, 0.85f, 0.3f, 0.35f});
                // Each pass must add exactly one entry to every per-stage list; skipping one would
                // shift later entries and pair a row with another stage's tick, chest or bubble.
                screen.SelectedStage_.emplace_back(selected);
                Platform::GameObject* label = TemplateParts::AnchoredChild(*row, "StageText", {0, 0.5f}, {360, 100}, {60, 0});
                screen.StageTexts_.emplace_back(CityRushPopupTemplates::Text(*label, "Text", 52));
                Platform::GameObject* check = TemplateParts::AnchoredChild(*row, "Check", {0.5f, 0.5f}, {110, 110}, {60, 0});
                check->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.9f, 0.4f, 1});
                screen.StageCheckIcons_.emplace_back(check);
                auto* chestButton = TemplateParts::Button(*row, "Chest", {1, 0.5f}, {170, 150}, {-110, 0},
                                                          {0.75f, 0.5f, 0.2f, 1}, "", 30);
                screen.ChestButtons_.emplace_back(chestButton);
                // The chest is the button's own object and the bubble is its child, so hiding the
                // chest of a finished stage also takes away its tap target and its bubble.
                screen.Chests_.emplace_back(chestButton->GetGameObject());
                screen.ChestTooltips_.emplace_back(CityRushPopupTemplates::RewardTooltip(*chestButton->GetGameObject()));
            }
            Platform::GameObject* info = TemplateParts::AnchoredChild(*panel, "RaceInfo", {0.5f, 0}, {880, 160}, {0, 220});
            screen.RaceInfo_ = CityRushPopupTemplates::Text(*info, "Text", 44);
            screen.ContinueButton_ = TemplateParts::LocalizedButton(*panel, "StartContinueButton", {0.5f, 0}, {460, 130}, {0, 60},
                                                                    Platform::Color{0.2f, 0.6f, 0.3f, 1}, "city_rush_continue", 56);
            screen.CloseButton_ = TemplateParts::CloseButton(*panel, {.name = "StartCloseButton"});
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
