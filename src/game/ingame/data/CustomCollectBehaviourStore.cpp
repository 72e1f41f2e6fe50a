/*
 * Linear search over the entries; the returned pointer is borrowed, and the store's entry keeps
 * the ownership.
 */
#include "game/ingame/data/CustomCollectBehaviourStore.h"

namespace ZuvodoRazidav::InGame::Data {

ItemCustomCollectBehaviour* CustomCollectBehaviourStore::Resolve(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const Entry& entry : Entries_)
        if (entry.Key == key) return entry.Behaviour.get();
    return nullptr;
}

}  // namespace ZuvodoRazidav::InGame::Data
