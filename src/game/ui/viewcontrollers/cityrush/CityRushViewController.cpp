/*
 * Runs the race screen from the data it is shown with. OnShow sets the texts, clock, chest and
 * buttons, then OnAfterShow puts the rows at their previous progress and starts the moves to the
 * current one. Ranks are set twice, without animation before the moves and with it after them, and
 * the result button comes last. The moves and the claim are coroutines that can outlast the
 * screen, so they hold a Ref to it and check it after waiting. The template at the end builds the
 * objects and fills the references that the methods test for null before use.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushViewController.h"

#include <memory>
#include <string>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushInfoViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/WhenAll.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Kivo::Systems::Localization::LocalizedTextHandlerExtensions;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using Meta::CityRush::CityRushResultState;

namespace {
// The alpha the hint's group fades up to, from the 0 that Initialize gives it.
constexpr float OnboardingAlpha = 0.9f;
}

// Handlers are added here and not in OnShow, where each new showing would add another set. Close
// and Continue both just hide the screen.
void CityRushViewController::Initialize() {
    if (auto* button = CloseButton_.GetOrNull()) button->Clicked.Add([this] { HideSelf(); });
    if (auto* button = ContinueButton_.GetOrNull()) button->Clicked.Add([this] { HideSelf(); });
    // Claim is a coroutine and a click handler can't wait for it, so the task is left to run by
    // itself.
    if (auto* button = ClaimButton_.GetOrNull()) button->Clicked.Add([this] { Claim().Forget(); });
    if (auto* button = InfoButton_.GetOrNull()) button->Clicked.Add([this] { OnInfo(); });
    if (auto* button = ChestButton_.GetOrNull()) button->Clicked.Add([this] { OnChestButton(); });
    // The hint starts transparent and inactive, ready for the fade in ShowOnboarding.
    if (auto* group = OnboardingGroup_.GetOrNull()) {
        group->SetAlpha(0);
        group->GetGameObject()->SetActive(false);
    }
}

// Keeps the chest's canvas on only while this screen is the top one, so it goes off when another
// screen opens above and comes back afterwards.
void CityRushViewController::OnTopViewControllerChanged(Kivo::Systems::UISystem::ViewControllerBase* top) {
    if (auto* canvas = ChestForeground_.GetOrNull()) canvas->SetEnabled(top == this);
}

void CityRushViewController::OnShow() {
    const Meta::CityRush::CityRushRaceData& data = ViewData();
    // The token is kept so that OnHide can remove this handler, which captures the raw screen
    // pointer.
    _topToken = UIAdmin::TopViewControllerDidChange.Add(
        [this](Kivo::Systems::UISystem::ViewControllerBase* top) { OnTopViewControllerChanged(top); });
    // OnHide turned this canvas off, so it is turned on here without waiting for a change of the
    // top screen.
    if (auto* canvas = ChestForeground_.GetOrNull()) canvas->SetEnabled(true);
    // A decided race opens with none of the three buttons. ShowResultButton brings the right one
    // once the scooters have arrived, so the result isn't given away early.
    const bool racing = data.ResultState == CityRushResultState::Racing;
    SetActive(CloseButton_, racing);
    SetActive(ContinueButton_, racing);
    SetActive(ClaimButton_, false);
    if (auto* info = RaceInfo_.GetOrNull())
        LocalizedTextHandlerExtensions::SetLocalizedText(info, "city_rush_race_instruction", {{"number", data.StageGoal}});
    // The stage index is zero-based, so index 0 reads as stage 1.
    if (auto* stage = StageText_.GetOrNull())
        LocalizedTextHandlerExtensions::SetLocalizedText(stage, "city_rush_stage", {{"number", data.CurrentStageIndex + 1}});
    if (auto* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(data.TimeLeft), nullptr, Common::ClockMode::Countdown);
    // Sets every chest, not just the current one, so that the chest of an earlier showing is
    // turned off: with index 1 only the second stays on.
    for (std::size_t i = 0; i < Chests_.size(); ++i)
        if (auto* chest = Chests_[i].GetOrNull()) chest->SetActive(static_cast<int>(i) == data.CurrentStageIndex);
    // Without stored data the onboarding counts as not done, and the hint is shown.
    PersistentData::PersistentDataHandler* stored = Main::Game::PersistentDataHandler();
    if (!stored || !stored->CityRushEventState.Value().InfoOnboardingComplete) ShowOnboarding();
}

// Lifts the info button over the dimmed overlay, fades the hint in, and locks the rest of the
// screen only when the fade is complete.
void CityRushViewController::ShowOnboarding() {
    SetInteractable_Temp(true);
    // Both the overlay and the info button are needed. If either is absent, _overlayShown isn't
    // set here and the fade's callback won't lock a screen whose way out, the info button, was
    // never lifted.
    if (Common::OverlayView* overlay = OverlayView_.GetOrNull(); overlay && InfoButton_.IsAlive()) {
        auto children = std::make_shared<std::vector<Common::OverlayView::Child>>();
        children->emplace_back(InfoButton_.GetOrNull()->GetGameObject(), false, true, false);
        overlay->Show({children, true});
        _overlayShown = true;
    }
    Platform::UI::CanvasGroup* group = OnboardingGroup_.GetOrNull();
    if (!group) return;
    // The group was left inactive by Initialize or OnInfo, so it must be active before the fade
    // can be seen.
    group->GetGameObject()->SetActive(true);
    // The fade may end after the screen is gone, hence a Ref in the callback and not this. The
    // callback also tests _overlayShown: if the player taps info during the fade, HideOverlay has
    // cleared the flag and the screen stays usable.
    const Platform::Ref<CityRushViewController> self(this);
    CanvasGroupAlphaTweenEditorExtensions::AlphaTween(OnboardingGroup_, OnboardingAlpha, OnboardingSettings_)
        .AddOnComplete([self] {
            // Only the lifted info button can be tapped from here on.
            if (CityRushViewController* screen = self.GetOrNull(); screen && screen->_overlayShown)
                screen->SetInteractable_Temp(false);
        })
        .Forget();
}

// Follows the overlay and not the hint itself: when the overlay couldn't be shown, the hint may be
// visible while this returns false.
bool CityRushViewController::IsOnboardingShown() const { return _overlayShown; }

// Can be called repeatedly: the flag lets Hide through only once for each Show, so OnHide after
// OnInfo does nothing more.
void CityRushViewController::HideOverlay() {
    if (Common::OverlayView* overlay = OverlayView_.GetOrNull(); overlay && _overlayShown) overlay->Hide();
    _overlayShown = false;
}

// Runs for every tap on the info button, with or without the onboarding.
void CityRushViewController::OnInfo() {
    UIAdmin::Show<CityRushInfoViewController>();
    HideOverlay();
    SetActive(OnboardingGroup_, false);
    // Undoes the lock set at the end of the fade. Without it the player would return from the info
    // screen to a race screen that takes no taps.
    SetInteractable_Temp(true);
    // OnShow reads this latch from the stored state. With no event there is nothing to mark, so
    // the hint can appear again at the next showing.
    if (Meta::CityRush::CityRushEvent* race = Meta::MetaEventAdmin::CityRushEvent()) race->MarkInfoOnboardingComplete();
}

// Toggles the tooltip with the current stage's rewards. It does nothing when the tooltip, the
// config or that stage's entry is absent.
void CityRushViewController::OnChestButton() {
    Rewards::RewardTooltip* tooltip = RewardTooltip_.GetOrNull();
    const auto& config = Main::Game::Config();
    const auto* stage = config && config->CityRushEventConfig()
                            ? config->CityRushEventConfig()->Stage(ViewData().CurrentStageIndex)
                            : nullptr;
    if (!tooltip || !stage) return;
    // The tooltip counts as shown only if its object is active and the component enabled. The
    // opposite is passed on, so a second tap closes it.
    const bool shown = tooltip->GetGameObject()->ActiveSelf() && tooltip->Enabled();
    tooltip->ShowRewards(!shown, true, stage->ChestRewards);
}

// The order matters: the rows must stand at their previous progress before the moves to the new
// one begin.
void CityRushViewController::OnAfterShow() {
    InitializeEntries();
    AnimateProgressUpdates().Forget();
}

// Fills the player's row and the rival rows with the progress last shown, leaving the current
// progress to AnimateProgressUpdates.
void CityRushViewController::InitializeEntries() {
    const Meta::CityRush::CityRushRaceData& data = ViewData();
    PersistentData::PersistentDataHandler* stored = Main::Game::PersistentDataHandler();
    const std::string name =
        Utilities::MiscUtilities::GetLocalizedPlayerName(stored ? std::optional<std::string_view>(stored->PlayerName.Value())
                                                                : std::nullopt);
    // Brings the layout up to date first, because the rows place their scooters along the track
    // when they are initialised.
    Platform::UI::Canvas::ForceUpdateCanvases();
    if (data.Racers.size() > BotEntries_.size())
        Kivo::Core::Logging::KivoLogger::Error("CityRushViewController: more racers (" + std::to_string(data.Racers.size()) +
                                               ") than rows (" + std::to_string(BotEntries_.size()) +
                                               "); the extra racers are not shown.");
    // The player has no VespaColorIndex in the data, so 0 is passed where a racer's index would
    // go.
    if (CityRushEntryView* player = PlayerEntry_.GetOrNull())
        player->Initialize(Profile::ProfilePictures::StoredIndex(), name, data.PreviousPlayerProgress, data.StageGoal, 0,
                           data.CurrentStageIndex);
    // Walks the rows and not the racers, so that spare rows are hidden: with three racers, rows 3
    // and 4 go off. A row hidden in an earlier showing is turned on again when it has a racer.
    for (std::size_t i = 0; i < BotEntries_.size(); ++i) {
        CityRushEntryView* row = BotEntries_[i].GetOrNull();
        if (!row) continue;
        const bool has = i < data.Racers.size();
        row->GetGameObject()->SetActive(has);
        if (!has) continue;
        const Meta::CityRush::CityRushRacerData& racer = data.Racers[i];
        row->Initialize(racer.ProfilePictureIndex, racer.Name, racer.PreviousProgress, data.StageGoal,
                        racer.VespaColorIndex, data.CurrentStageIndex);
    }
    // Ranks by the previous progress too, so that the leader's mark agrees with where the scooters
    // stand before they move.
    UpdateRanksFromPreAnimationProgress(data.PreviousPlayerProgress);
}

// Makes one pass that keeps the best progress so far. With the player at 5 and rivals at 5, 7 and
// 7, the first doesn't beat 5, the second takes the lead at index 1, and the third doesn't beat 7,
// so the result is 1. Without racers it is -1.
int CityRushViewController::ComputeLeaderIndex(int playerProgress, bool usePreAnimationProgress) const {
    int leader = -1;
    int best = playerProgress;
    const std::vector<Meta::CityRush::CityRushRacerData>& racers = ViewData().Racers;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        const int progress = usePreAnimationProgress ? racers[i].PreviousProgress : racers[i].Progress;
        // The strict comparison is what settles ties; with >= they would go to the last row
        // instead.
        if (progress > best) {
            best = progress;
            leader = static_cast<int>(i);
        }
    }
    return leader;
}

// Sets the rank on the player's row and every row in use, so the previous leader loses the mark in
// the same call that gives it to the new one.
void CityRushViewController::ApplyRanks(int leaderIndex, bool animated) {
    if (CityRushEntryView* player = PlayerEntry_.GetOrNull()) player->SetRank(leaderIndex == -1, animated);
    const std::size_t racers = ViewData().Racers.size();
    for (std::size_t i = 0; i < BotEntries_.size() && i < racers; ++i)
        if (CityRushEntryView* row = BotEntries_[i].GetOrNull()) row->SetRank(leaderIndex == static_cast<int>(i), animated);
}

// Moves the rows whose progress changed, waits for them together, then updates the ranks and
// offers the result button.
Platform::Task<> CityRushViewController::AnimateProgressUpdates() {
    const Platform::Ref<CityRushViewController> self(this);
    // Copied: the screen may be shown again with new data while its rows still move.
    const Meta::CityRush::CityRushRaceData data = ViewData();
    std::vector<Platform::Task<>> moves;
    // A row with unchanged progress adds no task, so it neither animates nor holds up the others.
    if (data.PlayerProgress != data.PreviousPlayerProgress)
        if (CityRushEntryView* player = PlayerEntry_.GetOrNull())
            moves.push_back(player->UpdateProgress(data.PlayerProgress, data.StageGoal));
    for (std::size_t i = 0; i < BotEntries_.size() && i < data.Racers.size(); ++i)
        if (data.Racers[i].Progress != data.Racers[i].PreviousProgress)
            if (CityRushEntryView* row = BotEntries_[i].GetOrNull())
                moves.push_back(row->UpdateProgress(data.Racers[i].Progress, data.StageGoal));
    // With nothing to move, the opening sound plays and the button comes at once, without a new
    // ranking.
    if (moves.empty()) {
        OpenSfx_.PlayInSession();
        ShowResultButton();
        co_return;
    }
    try {
        co_await Platform::WhenAll(std::move(moves));
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled move ends the sequence here, with no new ranks, sound or button.
        co_return;
    }
    // The screen may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self.IsAlive()) co_return;
    // Only now do the scooters stand at their current progress, so the leader's mark can change,
    // this time animated.
    UpdateRanksFromCurrentProgress(data.PlayerProgress);
    if (data.ResultState == CityRushResultState::Won) StageCompleteSfx_.PlayInSession();
    ShowResultButton();
}

// Reads the view data of the moment, not the copy held by AnimateProgressUpdates, so the button
// fits what the screen currently shows.
void CityRushViewController::ShowResultButton() {
    // The moves can finish after the screen was hidden, and then no button is wanted.
    if (!IsVisible()) return;
    switch (ViewData().ResultState) {
        case CityRushResultState::Lost: SetActive(ContinueButton_, true); break;
        case CityRushResultState::Won: SetActive(ClaimButton_, true); break;
        // OnShow has already put up the buttons of a running stage.
        case CityRushResultState::Racing: break;
    }
}

// Plays the claim's ending and closes the screen: the chest on the player's row is hidden, a short
// delay follows, then HideSelf. It hands out no rewards itself.
Platform::Task<> CityRushViewController::Claim() {
    // A second tap during the sequence would start it again. The flag stays set until OnHide
    // clears it.
    if (_isClaiming) co_return;
    _isClaiming = true;
    SetInteractable_Temp(false);
    const Platform::Ref<CityRushViewController> self(this);
    // Taken before the first wait, while the screen is certain to exist.
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    if (CityRushEntryView* player = PlayerEntry_.GetOrNull()) co_await player->HideRankChest();
    // The delay below is a member, so the screen must still be alive to read it.
    if (!self.IsAlive()) co_return;
    // Half a second by default. The token ties the wait to the screen's lifetime.
    co_await Platform::Delay(ChestCloseDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    if (self.IsAlive()) HideSelf();
}

// Reverses what OnShow set up, so that the same screen can be shown again.
void CityRushViewController::OnHide() {
    UIAdmin::TopViewControllerDidChange.Remove(_topToken);
    // Cleared so that no removed subscription is kept.
    _topToken = {};
    HideOverlay();
    if (auto* canvas = ChestForeground_.GetOrNull()) canvas->SetEnabled(false);
    // Lets Claim run at the next showing.
    _isClaiming = false;
}

namespace {

using Common::TemplateParts;

// Builds one row at height y from the panel's top and returns its view with the references filled
// in. The index only serves to name rival rows, from BotEntry0 on, and is ignored for the player.
CityRushEntryView* BuildEntry(Platform::GameObject& parent, int index, float y, bool isPlayer) {
    Platform::GameObject* row = TemplateParts::AnchoredChild(parent, isPlayer ? "PlayerEntry" : "BotEntry" + std::to_string(index),
                                                             {0.5f, 1}, {900, 150}, {0, y});
    row->AddComponent<Platform::UI::Image>()->SetColor(isPlayer ? Platform::Color{0.3f, 0.45f, 0.7f, 1}
                                                                : Platform::Color{0.22f, 0.4f, 0.3f, 1});
    auto* entry = row->AddComponent<CityRushEntryView>();
    Platform::GameObject* icon = TemplateParts::AnchoredChild(*row, "ProfileIcon", {0, 0.5f}, {110, 110}, {65, 0});
    entry->ProfileIcon_ = icon->AddComponent<Platform::UI::Image>();
    Platform::GameObject* name = TemplateParts::AnchoredChild(*row, "Name", {0, 1}, {300, 50}, {260, -10});
    entry->NameText_ = CityRushPopupTemplates::Text(*name, "Text", 34);
    Platform::GameObject* progress = TemplateParts::AnchoredChild(*row, "Progress", {1, 0.5f}, {100, 80}, {-55, 0});
    entry->ProgressText_ = CityRushPopupTemplates::Text(*progress, "Text", 48);
    // The track between the name and the points: the scooter's left edge runs from the start point
    // to the end point less its width, which is the finish point.
    Platform::GameObject* track = TemplateParts::AnchoredChild(*row, "Track", {0, 0}, {520, 60}, {260, 25});
    track->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.6f});
    // Makes a marker without size, its x measured from the middle of the track. The track is 520
    // wide, so -260 and 260 are its two ends.
    auto point = [&](const char* pointName, float x) {
        Platform::GameObject* object = TemplateParts::AnchoredChild(*track, pointName, {0.5f, 0.5f}, {0, 0});
        auto* rect = TemplateParts::RectOf(*object);
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        return rect;
    };
    entry->StartPoint_ = point("StartPoint", -260);
    entry->EndPoint_ = point("EndPoint", 260);
    // 260 less the scooter's width of 60. Changing the width of the track or the scooter means
    // changing these points as well.
    entry->FinishPoint_ = point("FinishPoint", 200);
    Platform::GameObject* vespa = TemplateParts::AnchoredChild(*track, "Vespa", {0.5f, 0.5f}, {60, 50});
    auto* vespaRect = TemplateParts::RectOf(*vespa);
    // The pivot is on the left edge, as for the markers, so a marker's x can be used directly as
    // the scooter's.
    vespaRect->SetPivot({0, 0.5f});
    entry->Vespa_ = vespaRect;
    static constexpr Platform::Color Looks[] = {{0.95f, 0.95f, 0.95f, 1}, {0.9f, 0.25f, 0.25f, 1}, {0.25f, 0.55f, 0.95f, 1},
                                                {0.95f, 0.8f, 0.2f, 1},   {0.6f, 0.3f, 0.85f, 1},  {0.3f, 0.85f, 0.45f, 1}};
    int look = 0;
    // One panel per look, all hidden at first. Their order in VespaTransforms_ is that of Looks,
    // so reordering the colours changes which index gives which look.
    for (const Platform::Color& colour : Looks) {
        Platform::GameObject* object = TemplateParts::Panel(*vespa, "Vespa" + std::to_string(look++), colour);
        object->SetActive(false);
        entry->VespaTransforms_.emplace_back(object);
    }
    Platform::GameObject* rank = TemplateParts::AnchoredChild(*row, "RankImage", {0, 1}, {50, 50}, {30, -25});
    rank->AddComponent<Platform::UI::Image>()->SetColor({1, 0.85f, 0.2f, 1});
    rank->SetActive(false);
    entry->RankImage_ = rank;
    // One chest per stage, all at the same place at the track's right end, so they start hidden
    // and no two should be on together.
    for (int i = 0; i < Meta::CityRush::CityRushEventState::StageCount; ++i) {
        Platform::GameObject* chest = TemplateParts::AnchoredChild(*track, "Chest" + std::to_string(i + 1), {1, 0.5f}, {60, 60}, {-10, 0});
        chest->AddComponent<Platform::UI::Image>()->SetColor({0.75f, 0.5f, 0.2f, 1});
        chest->SetActive(false);
        entry->Chests_.emplace_back(chest);
    }
    return entry;
}

}  // namespace

// The builder creates the objects and stores them in the screen's references. Under the root the
// order is panel, hint, overlay, info button, which puts the info button last.
void CityRushViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {980, 1500});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.25f, 0.2f, 1});
            Platform::GameObject* stage = TemplateParts::AnchoredChild(*panel, "StageText", {0.5f, 1}, {700, 110}, {0, -30});
            screen.StageText_ = CityRushPopupTemplates::Text(*stage, "Text", 64);
            screen.Clock_ = CityRushPopupTemplates::Countdown(*panel, -150);
            auto* chestButton = TemplateParts::Button(*panel, "ChestButton", {0.5f, 1}, {150, 130}, {0, -280},
                                                      {0.75f, 0.5f, 0.2f, 1}, "", 30);
            screen.ChestButton_ = chestButton;
            // The chests lie on top of one another inside the button, and OnShow leaves on the one
            // for the current stage. Green rises by 0.1 per stage, from 0.6 to 0.8.
            for (int i = 0; i < Meta::CityRush::CityRushEventState::StageCount; ++i) {
                Platform::GameObject* chest = TemplateParts::Panel(*chestButton->GetGameObject(), "Chest" + std::to_string(i + 1),
                                                                   {0.85f, 0.6f + 0.1f * static_cast<float>(i), 0.25f, 1});
                screen.Chests_.emplace_back(chest);
            }
            screen.RewardTooltip_ = CityRushPopupTemplates::RewardTooltip(*chestButton->GetGameObject());
            screen.PlayerEntry_ = BuildEntry(*panel, 0, -400, true);
            // Five rival rows, from -570 down to -1210. The step of 160 leaves 10 between rows
            // that are 150 high. InitializeEntries logs an error for racers beyond this number.
            for (int i = 0; i < 5; ++i)
                screen.BotEntries_.emplace_back(BuildEntry(*panel, i, -570.0f - 160.0f * static_cast<float>(i), false));
            Platform::GameObject* info = TemplateParts::AnchoredChild(*panel, "RaceInfo", {0.5f, 0}, {880, 110}, {0, 190});
            screen.RaceInfo_ = CityRushPopupTemplates::Text(*info, "Text", 40);
            screen.CloseButton_ = TemplateParts::CloseButton(*panel, {.name = "RaceCloseButton"});
            screen.ContinueButton_ = TemplateParts::LocalizedButton(*panel, "RaceContinueButton", {0.5f, 0}, {460, 130}, {0, 40},
                                                                    Platform::Color{0.2f, 0.6f, 0.3f, 1}, "city_rush_continue", 56);
            // Shares its place and size with Continue. That works because a lost race brings up
            // only Continue and a won race only Claim.
            screen.ClaimButton_ = TemplateParts::LocalizedButton(*panel, "RaceClaimButton", {0.5f, 0}, {460, 130}, {0, 40},
                                                                 Platform::Color{0.85f, 0.6f, 0.15f, 1}, "city_rush_claim", 56);
            // The hint under the info button, over everything else of the screen.
            Platform::GameObject* hint = TemplateParts::Panel(root, "OnboardingGroup", {0, 0, 0, 0.6f});
            auto* group = hint->AddComponent<Platform::UI::CanvasGroup>();
            // The hint covers the whole screen, so it must let taps through to what lies under it.
            group->SetBlocksRaycasts(false);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*hint, "Hint", {0, 1}, {600, 200}, {340, -220}),
                                          "Label", "city_rush_info", 40);
            screen.OnboardingGroup_ = group;
            auto* overlay = TemplateParts::DimmedOverlay(root);
            screen.OverlayView_ = overlay;
            auto* infoButton = TemplateParts::Button(root, "RaceInfoButton", {0, 1}, {110, 110}, {90, -90},
                                                     Platform::Color{0.3f, 0.5f, 0.9f, 1}, "i", 64);
            // Its own raycaster: lifted by the hint, it stays tappable while the screen is not.
            infoButton->GetGameObject()->AddComponent<Platform::UI::Canvas>();
            infoButton->GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();
            screen.InfoButton_ = infoButton;
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
