#pragma once
// The level just played. Built so far: the fields the economy's return-to-menu decision reads.

#include <string>

namespace ZuvodoRazidav::InGame::Session {

struct LoadedLevelInfo {
    std::string LevelId;
    bool IsElite = false;

    LoadedLevelInfo(std::string levelId, int levelIndex, bool isElite)
        : LevelId(std::move(levelId)), IsElite(isElite), _levelIndex(levelIndex) {}

    // The stored 0-based index of a normal level; for an elite level a failed non-fatal
    // assertion "LevelIndex requested for elite level" and the current level index.
    int LevelIndex() const;

private:
    int _levelIndex;
};

}  // namespace ZuvodoRazidav::InGame::Session
