#pragma once
// Whether a level is shown mirrored, and an item's placement mirrored about the vertical line
// x = 0 (where the background stands, drawn flipped). Outside the arena levels are never
// mirrored unless the developer switch forces it. Main thread.

#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelItemData.h"

namespace ZuvodoRazidav::InGame::Session {

class LevelFlipHelper {
public:
    LevelFlipHelper() = delete;

    // First match wins: a level marked not flippable, or listed in the level settings'
    // UnFlippableLevels (ids compared ignoring case), is never mirrored; the developer switch
    // mirrors everything else; otherwise a level is mirrored while the arena runs, its remote
    // switch is on and the arena's stored FlipLevel is unset or true.
    static bool ShouldFlipLevel(const Data::LevelData& levelData);
    // Same item data, id, sorting, scale and sprite; x position and rotation negated, the flip
    // mark inverted; no child id.
    static Data::LevelItemData CreateFlippedItemData(const Data::LevelItemData& levelItemData);

    // The developer button: inverts the forced flip and shows "Force level flip: ON" or "OFF".
    // Items already placed stay as they are.
    static void Dev_ToggleLevelFlip();
    static bool IsLevelFlipForced() { return _forceLevelFlip; }
    // Back to the start of a run (tests).
    static void ResetForTests() { _forceLevelFlip = false; }

private:
    static bool IsListedUnflippable(const Data::LevelData& levelData);
    static bool ArenaAsksForFlip();

    static inline bool _forceLevelFlip = false;
};

}  // namespace ZuvodoRazidav::InGame::Session
