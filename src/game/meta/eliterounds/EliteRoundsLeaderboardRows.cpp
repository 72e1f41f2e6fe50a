/*
 * Creates the rows for both leaderboard screens and hands the player's row from Build to Pin. Rows
 * follow the order of the entries, as nothing is sorted here. Build also never removes rows, so a
 * caller that builds again must clear the content first.
 */
#include "game/meta/eliterounds/EliteRoundsLeaderboardRows.h"

#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/common/StickyScroll.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

UI::Common::LeaderboardEntryView* EliteRoundsLeaderboardRows::Build(
    Kivo::Core::Tools::Components::VerticalContentListComponent* list,
    const std::vector<LeaderboardBot::LeaderboardEntryData>& entries, const std::shared_ptr<const Platform::Prefab>& rowTemplate,
    std::span<const Reward> rewards) {
    Platform::RectTransform* content = list ? list->Content() : nullptr;
    // Without content or a template nothing is created and the list stays as it was.
    if (!content || !rowTemplate) return nullptr;
    UI::Common::LeaderboardEntryView* playerRow = nullptr;
    for (const LeaderboardBot::LeaderboardEntryData& entry : entries) {
        auto* row = Platform::InstantiateComponent<UI::Common::LeaderboardEntryView>(rowTemplate.get(), content);
        if (!row) continue;
        row->Initialize(entry.PlayerName, entry.ProfilePicture.get(), entry.Score);
        row->SetRank(entry.Rank, rewards);
        if (entry.IsCurrentPlayer) {
            row->SetCurrentPlayer();
            // If several entries were marked as the player, all would be styled and the last one
            // returned.
            playerRow = row;
        }
    }
    // Arranged once, after the last row exists, so that Pin gets a row already in its place.
    list->CalculateAndArrangeContent();
    return playerRow;
}

void EliteRoundsLeaderboardRows::Pin(UI::Common::StickyScroll* sticky, UI::Common::LeaderboardEntryView* playerRow) {
    if (!sticky) return;
    sticky->InitializeComponents();
    // Without a player's row the sticky scroll is set up but gets nothing attached.
    if (playerRow) sticky->AttachElement(static_cast<Platform::RectTransform*>(playerRow->GetTransform()));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
