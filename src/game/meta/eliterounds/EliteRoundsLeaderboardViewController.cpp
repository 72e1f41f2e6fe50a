/*
 * Shows the running leaderboard with its countdown and, until the stored state marks the
 * onboarding complete, steers the player to the info button. OnShow builds the rows once, restarts
 * the clock and starts the onboarding if it is still due. OnInfoPressed ends it by undoing the
 * overlay, hint and input lock and then storing the completion. OnboardingComplete reads that
 * stored state for the show, the info press, the back key and the fade's callback, so all of them
 * change course together.
 */
#include "game/meta/eliterounds/EliteRoundsLeaderboardViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsInfoViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardRows.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/eliterounds/EliteRoundsTemplates.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace {
bool OnboardingComplete() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without a data handler the onboarding counts as complete, because its end could not be
    // stored and the back key would stay blocked.
    return !data || data->EliteRoundsState.Value().OnboardingComplete;
}
}  // namespace

void EliteRoundsLeaderboardViewController::Initialize() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { Close(); });
    if (auto* info = InfoButton_.GetOrNull()) info->Clicked.Add([this] { OnInfoPressed(); });
    if (Platform::UI::CanvasGroup* group = OnboardingGroup_.GetOrNull()) {
        // The hint starts transparent and inactive; only ShowOnboarding brings it up.
        group->SetAlpha(0);
        group->GetGameObject()->SetActive(false);
    }
}

void EliteRoundsLeaderboardViewController::OnShow() {
    // Nothing here clears the list, so building on a later show would append a second set of rows
    // below the first.
    if (!_rowsBuilt) {
        _rowsBuilt = true;
        const Data& data = ViewData();
        _playerRow = EliteRoundsLeaderboardRows::Build(VerticalContentListComponent_.GetOrNull(), data.SortedLeaderboardData,
                                                       data.PlayerEntryView, data.Rewards);
        EliteRoundsLeaderboardRows::Pin(StickyScroll_.GetOrNull(), _playerRow.GetOrNull());
    }
    if (UI::Common::LeaderboardEntryView* row = _playerRow.GetOrNull()) row->SetCurrentPlayer();
    PersistentData::PersistentDataHandler* stored = Main::Game::PersistentDataHandler();
    // Read anew on each show, so the countdown resumes from the time really left; it is 0 without
    // a data handler.
    const std::int64_t left = stored ? stored->EliteRoundsState.Value().LeaderboardTimeLeft() : 0;
    if (UI::Common::Clock* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(left), nullptr, UI::Common::ClockMode::Countdown);
    if (!OnboardingComplete()) ShowOnboarding();
}

void EliteRoundsLeaderboardViewController::ShowOnboarding() {
    // Undoes a lock that an earlier, unfinished onboarding may have left; the screen stays usable
    // until the fade completes.
    SetInteractable_Temp(true);
    if (auto* overlay = OverlayView_.GetOrNull(); overlay && InfoButton_.IsSet()) {
        auto children = std::make_shared<std::vector<UI::Common::OverlayView::Child>>();
        // Lifts the info button above the overlay, since pressing it is the step that ends the
        // onboarding.
        children->emplace_back(InfoButton_->GetGameObject(), false, true, true);
        overlay->Show({children, true});
    }
    Platform::UI::CanvasGroup* group = OnboardingGroup_.GetOrNull();
    if (!group) return;
    group->GetGameObject()->SetActive(true);
    Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTween fade(OnboardingGroup_, 0, OnboardingAlpha, OnboardingSettings_);
    // The completion callback holds this reference instead of a raw this, so it can tell when the
    // screen is gone by the time the fade ends.
    const Platform::Ref<EliteRoundsLeaderboardViewController> self(this);
    // The callback checks the state again because the player can press info during the fade.
    // OnInfoPressed has then already unlocked the screen, and locking it afterwards would leave
    // the close button dead.
    Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(fade)
        .AddCancellationToken(VisibilityCancellationToken())
        .AddOnComplete([self] {
            // Only the lifted info button answers from now on.
            if (auto* screen = self.GetOrNull(); screen && !OnboardingComplete()) screen->SetInteractable_Temp(false);
        });
}

void EliteRoundsLeaderboardViewController::OnInfoPressed() {
    Kivo::Systems::UISystem::UIAdmin::Show<EliteRoundsInfoViewController>();
    // The info popup opens on every press, but the steps below run only for the press that
    // completes the onboarding.
    if (OnboardingComplete()) return;
    if (auto* overlay = OverlayView_.GetOrNull()) overlay->Hide();
    SetActive(OnboardingGroup_, false);
    // Lifts the lock set at the end of the fade; without it the close button would not respond
    // after the info popup is gone.
    SetInteractable_Temp(true);
    // From this edit on OnboardingComplete returns true, so later presses only open the popup and
    // the back key closes the screen.
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->EliteRoundsState.Edit([](EliteRoundsState& state) { state.OnboardingComplete = true; });
}

void EliteRoundsLeaderboardViewController::Close() {
    // Ends the countdown that OnShow started; the next show starts it again with fresh time.
    if (UI::Common::Clock* clock = Clock_.GetOrNull()) clock->Stop();
    HideSelf();
}

bool EliteRoundsLeaderboardViewController::OnBackKey() {
    // Returns true without closing, so the back key cannot be used to skip the onboarding.
    if (!OnboardingComplete()) return true;
    Close();
    return true;
}

void EliteRoundsLeaderboardViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsLeaderboardViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsLeaderboardViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1600});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.12f, 0.26f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                          "Label", "elite_arena_leaderboard_title", 64);
            Platform::GameObject* clockObject = TemplateParts::AnchoredChild(*panel, "Clock", {0.5f, 1}, {400, 90}, {0, -170});
            auto* clock = clockObject->AddComponent<UI::Common::Clock>();
            // The text starts empty and is handed to the clock, which is given its time in OnShow.
            clock->SetTimeText(EliteRoundsTemplates::TextPanel(*clockObject, "Time", {0.5f, 0.5f}, {400, 90}, {},
                                                               {0.1f, 0.08f, 0.18f, 1}, "", 48));
            screen.Clock_ = clock;
            const auto list = EliteRoundsTemplates::MakeScrollList(*panel, {0.5f, 0}, {900, 1260}, {0, 40});
            screen.VerticalContentListComponent_ = list.List;
            screen.StickyScroll_ = list.Sticky;
            screen.CloseButton_ = TemplateParts::CloseButton(*panel);

            // The panel's colour is fully opaque, so how dark it looks is left to the group's
            // alpha, which fades from 0 to OnboardingAlpha.
            Platform::GameObject* group = TemplateParts::Panel(root, "OnboardingGroup", {0, 0, 0, 1});
            screen.OnboardingGroup_ = group->AddComponent<Platform::UI::CanvasGroup>();
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*group, "Hint", {0.5f, 1}, {860, 220}, {0, -420}),
                                          "Label", "elite_arena_info_hint", 48);
            // Sits on the main panel, not in the onboarding group, so it stays available after the
            // hint is switched off.
            screen.InfoButton_ = TemplateParts::Button(*panel, "InfoButton", {0, 1}, {110, 110}, {20, -20},
                                                       Platform::Color{0.25f, 0.5f, 0.85f, 1}, "i", 60);
            // Hit through its own raycaster, so it answers while the screen does not.
            screen.InfoButton_->GetGameObject()->AddComponent<Platform::UI::Canvas>();
            // Added after the canvas because a raycaster works on the canvas of its own object.
            screen.InfoButton_->GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();

            auto* overlay = TemplateParts::DimmedOverlay(root);
            // ShowOnboarding lifts the info button through this overlay, and OnInfoPressed hides
            // it again.
            screen.OverlayView_ = overlay;
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
