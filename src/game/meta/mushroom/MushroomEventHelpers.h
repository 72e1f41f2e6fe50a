#pragma once
// Counting a level's found mushrooms, for the commit after the level and the in-level counter.

#include <string>
#include <vector>

#include "game/ingame/data/LevelItemData.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventHelpers {
public:
    MushroomEventHelpers() = delete;

    // Whether the item's data carries the custom collect key "mushroom" (exact text).
    static bool IsMushroom(const InGame::Data::LevelItemData& item);
    // The mushrooms among levelItems whose id text is in collectedIds (exact text); 0 when either
    // list is missing or empty. Allocates nothing.
    static int CountCollectedMushroomsInLevel(const std::vector<std::string>* collectedIds,
                                              const std::vector<InGame::Data::LevelItemData>* levelItems);
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
