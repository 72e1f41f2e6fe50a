/*
 * Shows the final standings and settles the prize. Initialize binds the buttons, while OnShow
 * rebuilds the rows and works out the prize from ViewData on each show. SetRewardPart stores the
 * prize in _claimable and ClaimAndHide pays it out, with _claimed blocking a second payment, so
 * both must be renewed before the player can press anything. The back key takes the same path as
 * the buttons.
 */
#include "game/meta/eliterounds/EliteRoundsLeaderboardFinishViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardRows.h"
#include "game/meta/eliterounds/EliteRoundsTemplates.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

std::optional<Reward> EliteRoundsLeaderboardFinishViewController::PrizeOf(int rank, const std::vector<Reward>& rewards) {
    // Ranks below 1 are rejected first, so the cast cannot turn a negative number into a huge
    // index. With three prizes, rank 3 gives rewards[2], while ranks 0 and 4 give none.
    if (rank < 1 || static_cast<std::size_t>(rank) > rewards.size()) return std::nullopt;
    return rewards[static_cast<std::size_t>(rank - 1)];
}

void EliteRoundsLeaderboardFinishViewController::Initialize() {
    // The tokens are not kept, so these handlers stay from one show to the next; adding them in
    // OnShow instead would pile up one more per show.
    for (auto* button : {CloseButton_.GetOrNull(), ClaimButton_.GetOrNull(), ContinueButton_.GetOrNull()})
        if (button) button->Clicked.Add([this] { ClaimAndHide(); });
}

void EliteRoundsLeaderboardFinishViewController::ClearRows() {
    auto* list = VerticalContentListComponent_.GetOrNull();
    Platform::RectTransform* content = list ? list->Content() : nullptr;
    if (!content) return;
    // Kept rows of an earlier show go; the sticky scroll's placeholder stays.
    const auto children = content->Children();
    // A child counts as a row only if it carries a LeaderboardEntryView, so anything else placed
    // under the content survives.
    for (Platform::Transform* child : children)
        if (child->GetGameObject()->GetComponent<UI::Common::LeaderboardEntryView>()) {
            // Deactivating first takes the old row out of view even if its destruction is not
            // immediate.
            child->GetGameObject()->SetActive(false);
            Platform::Destroy(child->GetGameObject());
        }
}

void EliteRoundsLeaderboardFinishViewController::OnShow() {
    // Without this reset, a popup shown again after a claim would never grant its new prize.
    _claimed = false;
    const Data& data = ViewData();
    // The sticky scroll may still hold the previous player's row, so it lets go before ClearRows
    // destroys that row.
    if (UI::Common::StickyScroll* sticky = StickyScroll_.GetOrNull()) sticky->AttachElement(nullptr);
    ClearRows();
    // Build only appends, so it has to follow ClearRows or the old standings would stay above the
    // new ones.
    _playerRow = EliteRoundsLeaderboardRows::Build(VerticalContentListComponent_.GetOrNull(), data.SortedLeaderboardData,
                                                   data.PlayerEntryView, data.Rewards);
    if (auto* rank = CurrentRankText_.GetOrNull()) rank->SetText("#" + std::to_string(data.CurrentRank));
    SetRewardPart();
    // Pinning comes after Build because it needs the new, already arranged row; the reference is
    // empty when the player is not among the entries.
    EliteRoundsLeaderboardRows::Pin(StickyScroll_.GetOrNull(), _playerRow.GetOrNull());
}

void EliteRoundsLeaderboardFinishViewController::SetRewardPart() {
    const Data& data = ViewData();
    // With three prizes, rank 2 shows the reward and claim button, while rank 5 shows the
    // no-reward part and continue button. The default rank 0 also counts as no prize.
    _claimable = PrizeOf(data.CurrentRank, data.Rewards);
    const bool prize = _claimable.has_value();
    SetActive(RewardContainer_, prize);
    SetActive(ClaimButton_, prize);
    SetActive(RewardNotAvailableContainer_, !prize);
    SetActive(ContinueButton_, !prize);
    // The amount is written only when there is a prize; the value is not read when _claimable is
    // empty.
    if (auto* text = CurrentRewardText_.GetOrNull(); text && prize) text->SetText(std::to_string(_claimable->Value));
}

void EliteRoundsLeaderboardFinishViewController::ClaimAndHide() {
    // One claim per show, whichever of the three buttons is pressed first.
    if (_claimable && !_claimed) {
        // Set before the reward display is opened, so a second call arriving during the payment
        // finds the claim already made.
        _claimed = true;
        using UI::ViewControllers::Rewards::RewardDisplayViewController;
        Kivo::Systems::UISystem::UIAdmin::Show<RewardDisplayViewController>(std::vector<Reward>{*_claimable});
        if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
            data->ChangeSkill(InGame::Skill::SkillType::Hint, _claimable->Value, ClaimReason);
    }
    // Runs with or without a prize, which is how the continue button gets to close the popup
    // through the same handler.
    HideSelf();
}

bool EliteRoundsLeaderboardFinishViewController::OnBackKey() {
    // Leaving with the back key claims too, so the player does not lose the prize that way.
    ClaimAndHide();
    return true;
}

void EliteRoundsLeaderboardFinishViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsLeaderboardFinishViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsLeaderboardFinishViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1600});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.12f, 0.26f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 130}, {0, -20}),
                                          "Label", "elite_arena_results_title", 60);
            // The "#" is only a starting text; OnShow replaces it with the number included, for
            // example "#7".
            popup.CurrentRankText_ = EliteRoundsTemplates::TextPanel(*panel, "CurrentRank", {0.5f, 1}, {300, 110}, {0, -160},
                                                                     {0.85f, 0.6f, 0.15f, 1}, "#", 64);
            const auto list = EliteRoundsTemplates::MakeScrollList(*panel, {0.5f, 0}, {900, 980}, {0, 330});
            popup.VerticalContentListComponent_ = list.List;
            popup.StickyScroll_ = list.Sticky;

            Platform::GameObject* reward = TemplateParts::AnchoredChild(*panel, "RewardContainer", {0.5f, 0}, {600, 110}, {0, 200});
            popup.CurrentRewardText_ = EliteRoundsTemplates::TextPanel(*reward, "Reward", {0.5f, 0.5f}, {600, 110}, {},
                                                                       {0.3f, 0.7f, 0.4f, 1}, "", 56);
            popup.RewardContainer_ = reward;
            // Takes the same place as the reward container, which works because SetRewardPart
            // activates just one of the two.
            Platform::GameObject* none = TemplateParts::AnchoredChild(*panel, "RewardNotAvailable", {0.5f, 0}, {700, 110}, {0, 200});
            none->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
            TemplateParts::LocalizedLabel(*none, "Label", "elite_arena_no_reward", 44);
            popup.RewardNotAvailableContainer_ = none;
            popup.ClaimButton_ = TemplateParts::LocalizedButton(*panel, "ClaimButton", {0.5f, 0}, {420, 140}, {0, 40},
                                                                Platform::Color{0.2f, 0.6f, 0.3f, 1}, "claim", 56);
            // Shares its position and size with the claim button, so the two must never be active
            // together.
            popup.ContinueButton_ = TemplateParts::LocalizedButton(*panel, "ContinueButton", {0.5f, 0}, {420, 140}, {0, 40},
                                                                   Platform::Color{0.25f, 0.5f, 0.85f, 1}, "continue", 56);
            popup.CloseButton_ = TemplateParts::CloseButton(*panel);
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
