#pragma once
// Which level a session plays: its normalised id, its place in the player's progression and
// whether it is an arena round. A read-only value; it travels with the session into the success
// screen and the post-level results. Asking for the index of the wrong kind is a failed non-fatal
// assertion answered from the stored progress.

#include <string>

namespace ZuvodoRazidav::InGame::Session {

struct LoadedLevelInfo {
    std::string LevelId;
    bool IsElite = false;

    // No level: an empty id, index 0.
    LoadedLevelInfo() = default;
    // index: for a normal level its index in the active level order, for an arena round the
    // stored arena level index.
    LoadedLevelInfo(std::string levelId, int index, bool isElite)
        : LevelId(std::move(levelId)), IsElite(isElite), _index(index) {}

    // The index of a normal level; for an arena round the assertion "LevelIndex requested for
    // elite level" and the current level index.
    int LevelIndex() const;
    // The index of an arena round; for a normal level the assertion "EliteRoundIndex requested for
    // non-elite level" and the stored arena level index.
    int EliteRoundIndex() const;

private:
    int _index = 0;
};

}  // namespace ZuvodoRazidav::InGame::Session
