/*
 * Edits the engine's tree of update systems to add or remove one function. Both public operations
 * read the current loop into a local tree, let a recursive depth-first search change it in place,
 * and hand the whole tree back to the engine. The search stops at its first hit, so one call adds
 * or removes at most one entry.
 */
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"

#include <fmt/format.h>

#include "platform/app/Debug.h"
#include "platform/loop/PlayerLoop.h"

namespace Kivo::Core::Utilities::Engine {

using Platform::PlayerLoopSystem;

void PlayerLoopUtilities::AppendToPlayerLoop(const Platform::TypeId& phaseType, const Platform::TypeId& ownerType,
                                             Platform::UpdateFunction function) {
    PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    PlayerLoopSystem addition;
    addition.type = ownerType;
    addition.updateDelegate = function;
    if (!AddToSystem(loop, addition, phaseType))
        Platform::Debug::LogError(fmt::format("Could not add to player loop with target {0} by {1}", phaseType.Name(),
                                              ownerType.FullName()));
    // Until this call the change exists only in the local tree. When the phase was not found, the
    // tree goes back as it was read.
    Platform::PlayerLoop::SetPlayerLoop(loop);
}

bool PlayerLoopUtilities::AddToSystem(PlayerLoopSystem& system, const PlayerLoopSystem& addition,
                                      const Platform::TypeId& phaseType) {
    // An entry is tested before its children, so an outer match wins over one nested inside it.
    if (system.type == phaseType) {
        std::vector<PlayerLoopSystem> extended;
        std::size_t oldCount = system.subSystemList ? system.subSystemList->size() : 0;
        extended.reserve(oldCount + 1);
        if (system.subSystemList) extended = *system.subSystemList;
        extended.push_back(addition);
        system.subSystemList = std::move(extended);
        return true;
    }
    if (!system.subSystemList) return false;
    // Children are taken by reference; a copy would receive the addition and then be lost.
    for (PlayerLoopSystem& child : *system.subSystemList)
        if (AddToSystem(child, addition, phaseType)) return true;
    return false;
}

void PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction function) {
    PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    // The result is not needed: an unknown function leaves the tree unchanged. A function appended
    // twice needs two calls.
    RemoveSystem(loop, function);
    Platform::PlayerLoop::SetPlayerLoop(loop);
}

bool PlayerLoopUtilities::RemoveSystem(PlayerLoopSystem& system, Platform::UpdateFunction function) {
    if (!system.subSystemList) return false;
    std::vector<PlayerLoopSystem>& children = *system.subSystemList;
    // One level is compared whole before the search descends.
    for (auto it = children.begin(); it != children.end(); ++it) {
        // Entries without a function are passed over, so an empty argument cannot remove one of
        // them.
        if (it->updateDelegate && it->updateDelegate == function) {
            // Erasing invalidates the iterator, so the search has to end here.
            children.erase(it);
            return true;
        }
    }
    for (PlayerLoopSystem& child : children)
        if (RemoveSystem(child, function)) return true;
    return false;
}

}  // namespace Kivo::Core::Utilities::Engine
