/*
 * Passes a sign-in request to the one shared service and turns its two outcome callbacks into a
 * single result for the caller.
 */
#include "sdk/core/tools/GameCenterManager.h"

#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<BaseGameCenterManager>& Slot() {
    static Core::Internal::ServiceSlot<BaseGameCenterManager> slot;
    return slot;
}

void Tell(const Internal::Listener<GameCenterAuthResult>& callback, GameCenterAuthResult result) {
    Internal::ListenerControlExtensions::SafeInvoke(callback, result);
}
}  // namespace

BaseGameCenterManager& GameCenterManager::Instance() { return Slot().Get(); }

void GameCenterManager::Authenticate(const Internal::Listener<GameCenterAuthResult>& callback) {
    BaseGameCenterManager& service = Instance();
    // Checked first, so that a signed-in player starts no second sign-in and the answer comes
    // before this call returns.
    if (service.IsAuthenticated()) return Tell(callback, GameCenterAuthResult::AlreadyAuthenticated);
    // Both lambdas copy the listener, because the service may answer after the caller's reference
    // has ended.
    service.AuthenticateInternal([callback] { Tell(callback, GameCenterAuthResult::Success); },
                                 [callback] { Tell(callback, GameCenterAuthResult::Fail); });
}

void GameCenterManager::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
