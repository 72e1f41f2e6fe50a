#pragma once
// Appends plain update functions to the engine's frame phases and removes them again: the way the
// system does its per-frame work instead of per-object callbacks. Entries of one phase run after
// the phase's own engine steps, in the order appended.

#include "platform/loop/PlayerLoopSystem.h"
#include "platform/object/TypeName.h"

namespace Kivo::Core::Utilities::Engine {

class PlayerLoopUtilities {
public:
    // Appends {ownerType, function} as the last entry of the phase TPhase (e.g. Platform::Loop::Update).
    // A phase that is not in the loop is reported on the console and nothing changes.
    template <typename TPhase>
    static void AppendToPlayerLoop(const Platform::TypeId& ownerType, Platform::UpdateFunction function) {
        AppendToPlayerLoop(Platform::TypeId::Of<TPhase>(), ownerType, function);
    }

    // Removes the first entry anywhere in the loop whose function equals the given one.
    static void RemoveFromPlayerLoop(Platform::UpdateFunction function);

    // The recursive steps: whether the insertion or removal happened inside the given entry.
    template <typename TPhase>
    static bool AddToSystem(Platform::PlayerLoopSystem& system, const Platform::PlayerLoopSystem& addition) {
        return AddToSystem(system, addition, Platform::TypeId::Of<TPhase>());
    }
    static bool RemoveSystem(Platform::PlayerLoopSystem& system, Platform::UpdateFunction function);

private:
    static void AppendToPlayerLoop(const Platform::TypeId& phaseType, const Platform::TypeId& ownerType,
                                   Platform::UpdateFunction function);
    static bool AddToSystem(Platform::PlayerLoopSystem& system, const Platform::PlayerLoopSystem& addition,
                            const Platform::TypeId& phaseType);
};

}  // namespace Kivo::Core::Utilities::Engine
