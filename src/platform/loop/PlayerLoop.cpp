/*
 * Passes loop reads and writes on to the engine; the current loop is copied out, the default one
 * is built without an instance.
 */
#include "platform/loop/PlayerLoop.h"

#include "platform/app/Engine.h"

namespace Platform {

PlayerLoopSystem PlayerLoop::GetCurrentPlayerLoop() { return *Engine::Instance().CurrentLoop(); }

void PlayerLoop::SetPlayerLoop(const PlayerLoopSystem& loop) { Engine::Instance().SetLoop(loop); }

PlayerLoopSystem PlayerLoop::GetDefaultPlayerLoop() { return Engine::BuildDefaultLoop(); }

}  // namespace Platform
