#pragma once
// One entry of the frame loop: an identifying type, nested entries (absent or a list) and an
// update function. The whole loop is one entry whose nested entries are the phases; a phase's
// nested entries are its steps. Code reads the loop, changes its copy and writes it back.

#include <optional>
#include <vector>

#include "platform/loop/UpdateFunction.h"
#include "platform/object/TypeName.h"

namespace Platform {

struct PlayerLoopSystem {
    TypeId type;
    std::optional<std::vector<PlayerLoopSystem>> subSystemList;
    UpdateFunction updateDelegate;
    // Native slots of the engine's record; this system leaves them empty.
    void* updateFunction = nullptr;
    void* loopConditionFunction = nullptr;
};

}  // namespace Platform
