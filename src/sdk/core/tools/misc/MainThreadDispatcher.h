#pragma once
// Carries work from any thread onto the main thread: one first-in first-out queue under one
// recursive lock. The host object's frame event (Init hooks it) drains the queue every frame while
// holding the lock, calling each action through SafeInvoke, so actions run in enqueue order, an
// action may enqueue more work for the same drain, and a worker that enqueues during a drain waits
// until it has finished. Actions enqueued before Init wait for the first drain. In a development
// build a failing action's rethrow leaves the drain; the actions after it stay for the next frame.
// An action must not wait for a worker that is itself blocked in Enqueue.

#include <functional>

#include "platform/task/Routine.h"
#include "platform/task/Task.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools::Misc {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() = delete;

    static void Init();

    static void Enqueue(Internal::Action action);
    // An action that starts the routine on the routine manager.
    static void Enqueue(Platform::Routine routine);
    // Completes when the action has run, or faults with what it threw (the drain never sees it).
    static Platform::Task<> EnqueueAsync(Internal::Action action);
    // Completes after the task: with success when it succeeded or was cancelled, else with its
    // exception. The task is watched from the main thread.
    static Platform::Task<> EnqueueAsync(Platform::Task<> task);

    // The per-frame drain.
    static void OnUpdate();

    // Nothing queued (tests run many in one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools::Misc
