#pragma once
// The rows of the arena's leaderboard screens: one instance of the row template per entry under
// the list's content, filled, ranked with the prizes and, for the player, styled as the player's
// row; then the list is stacked top-down and the player's row pinned by the sticky scroll.

#include <memory>
#include <span>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/leaderboardbot/LeaderboardEntryData.h"
#include "platform/scene/Prefab.h"

namespace Kivo::Core::Tools::Components {
class VerticalContentListComponent;
}
namespace ZuvodoRazidav::UI::Common {
class LeaderboardEntryView;
class StickyScroll;
}  // namespace ZuvodoRazidav::UI::Common

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsLeaderboardRows {
public:
    EliteRoundsLeaderboardRows() = delete;

    // The player's row, or none when the player is not among the entries (or there is no list
    // or row template).
    static UI::Common::LeaderboardEntryView* Build(Kivo::Core::Tools::Components::VerticalContentListComponent* list,
                                                   const std::vector<LeaderboardBot::LeaderboardEntryData>& entries,
                                                   const std::shared_ptr<const Platform::Prefab>& rowTemplate,
                                                   std::span<const Reward> rewards);
    // The sticky scroll set up with the player's row pinned.
    static void Pin(UI::Common::StickyScroll* sticky, UI::Common::LeaderboardEntryView* playerRow);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
