#pragma once
// The custom collect behaviours by key (CustomCollectKeys), a settings asset of the game.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ingame/data/ItemCustomCollectBehaviour.h"

namespace ZuvodoRazidav::InGame::Data {

class CustomCollectBehaviourStore {
public:
    struct Entry {
        std::string Key;
        std::shared_ptr<ItemCustomCollectBehaviour> Behaviour;
    };

    std::vector<Entry> Entries_;

    // The behaviour of the first entry whose key is exactly key (case counts); none for an empty
    // key or when no entry has it.
    ItemCustomCollectBehaviour* Resolve(std::string_view key) const;
};

}  // namespace ZuvodoRazidav::InGame::Data
