#pragma once
// A per-frame static event raised in the update phase, for code without a scene object of its own.

#include <utility>

#include "platform/object/Event.h"

namespace Kivo::Core::Tools {

class EngineUpdateHandler {
public:
    static Platform::Event<> OnUpdate;

    // Load-time entry point, before the first scene loads: hooks the update phase.
    static void Initialize();

    template <typename F>
    static Platform::SubscriptionToken Add(F&& callback) {
        return OnUpdate.Add(std::forward<F>(callback));
    }
    static bool Remove(Platform::SubscriptionToken token) { return OnUpdate.Remove(token); }
    static bool Remove(void (*callback)()) { return OnUpdate.Remove(callback); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void Update();
};

}  // namespace Kivo::Core::Tools
