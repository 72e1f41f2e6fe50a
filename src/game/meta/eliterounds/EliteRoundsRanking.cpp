/*
 * Merges the stored bots and the player into one ranked list and turns it into rows for display.
 * BuildSortedLeaderboardEntries produces the order that the other two list methods rely on:
 * RankOfPlayer reads the rank from the position and ToEntryData numbers the rows by it.
 * TruncatePoints serves both the sort and the rows, so the order always agrees with the points
 * shown.
 */
#include "game/meta/eliterounds/EliteRoundsRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsState.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

// The tests come before the cast because converting NaN or an out-of-range float to int is
// undefined. As a float the largest int rounds up to 2147483648, hence >= rather than >. Otherwise
// 12.9 gives 12 and -2.7 gives -2.
int EliteRoundsRanking::TruncatePoints(float points) {
    if (std::isnan(points)) return 0;
    if (points >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (points <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(points);
}

std::vector<EliteRoundsRanking::Entry> EliteRoundsRanking::BuildSortedLeaderboardEntries(const EliteRoundsState& state,
                                                                                         const std::string& playerName,
                                                                                         int playerPictureIndex) {
    std::vector<Entry> entries;
    entries.reserve(state.LeaderboardContext.Bots.size() + 1);
    for (const LeaderboardBot::Bot& bot : state.LeaderboardContext.Bots)
        entries.push_back({bot.Name, bot.Points, bot.ProfilePictureIndex, false});
    entries.push_back({playerName, static_cast<float>(state.LeaderboardProgress), playerPictureIndex, true});
    // Comparing truncated points makes 120.9 and 120.2 a tie at 120, so a player on 120 stands
    // above both bots. The sort must be stable for tied bots to keep their stored order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int pa = TruncatePoints(a.Points), pb = TruncatePoints(b.Points);
        return pa > pb || (pa == pb && a.IsPlayer && !b.IsPlayer);
    });
    return entries;
}

int EliteRoundsRanking::RankOfPlayer(const std::vector<Entry>& sorted, int absentRank) {
    const auto player = std::find_if(sorted.begin(), sorted.end(), [](const Entry& entry) { return entry.IsPlayer; });
    return player == sorted.end() ? absentRank : static_cast<int>(player - sorted.begin()) + 1;
}

std::vector<LeaderboardBot::LeaderboardEntryData> EliteRoundsRanking::ToEntryData(const std::vector<Entry>& sorted) {
    const auto& config = Main::Game::Config();
    const Config::CommonSpriteLibrary* sprites = config ? config->CommonSpriteLibrary().get() : nullptr;
    std::vector<LeaderboardBot::LeaderboardEntryData> rows;
    rows.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Entry& entry = sorted[i];
        std::shared_ptr<Platform::Sprite> picture;
        // An index outside the picture list, or a missing library, leaves the picture null and the
        // row is still added.
        if (sprites && entry.PictureIndex >= 0 &&
            entry.PictureIndex < static_cast<int>(sprites->ProfilePictures().size()))
            picture = sprites->ProfilePictures()[static_cast<std::size_t>(entry.PictureIndex)];
        // The last value is the zero-based position, one less than the rank from RankOfPlayer.
        rows.push_back({entry.Name, TruncatePoints(entry.Points), std::move(picture), entry.IsPlayer, static_cast<int>(i)});
    }
    return rows;
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
