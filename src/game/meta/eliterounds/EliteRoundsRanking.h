#pragma once
// The weekly leaderboard's order: the bots of the stored context and the player, by points
// truncated to whole numbers, most first; on equal points the player comes first and bots keep
// their order.

#include <string>
#include <vector>

#include "game/meta/leaderboardbot/LeaderboardEntryData.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsState;

class EliteRoundsRanking {
public:
    struct Entry {
        std::string Name;
        float Points = 0;
        int PictureIndex = 0;
        bool IsPlayer = false;
    };

    EliteRoundsRanking() = delete;

    // A float score as a whole number, toward zero; a value that is no number counts as 0 and
    // one beyond the int range is held at its end.
    static int TruncatePoints(float points);
    // The bots then the player (the given name and picture), sorted.
    static std::vector<Entry> BuildSortedLeaderboardEntries(const EliteRoundsState& state, const std::string& playerName,
                                                            int playerPictureIndex);
    // One-based position of the player among sorted entries; absentRank when it is not there.
    static int RankOfPlayer(const std::vector<Entry>& sorted, int absentRank);
    // The rows as the screens show them, pictures from the shared profile pictures.
    static std::vector<LeaderboardBot::LeaderboardEntryData> ToEntryData(const std::vector<Entry>& sorted);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
