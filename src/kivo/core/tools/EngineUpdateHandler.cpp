/*
 * Initialize hooks a private Update into the player loop's update phase, and that Update raises
 * the static OnUpdate event for its subscribers; without Initialize, subscribing succeeds but
 * nothing is raised.
 */
#include "kivo/core/tools/EngineUpdateHandler.h"

#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/loop/LoopPhases.h"

namespace Kivo::Core::Tools {

Platform::Event<> EngineUpdateHandler::OnUpdate;

void EngineUpdateHandler::Initialize() {
    Utilities::Engine::PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(
        Platform::TypeId::Of<EngineUpdateHandler>(), &EngineUpdateHandler::Update);
}

void EngineUpdateHandler::Update() {
    if (OnUpdate.HasSubscribers()) OnUpdate.Invoke();
}

void EngineUpdateHandler::ResetForTests() { OnUpdate.Clear(); }

}  // namespace Kivo::Core::Tools
