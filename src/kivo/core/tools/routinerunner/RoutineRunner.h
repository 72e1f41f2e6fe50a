#pragma once
// Runs frame-stepped routines for code that has no scene object of its own. The host, a
// RoutineRunnerSceneHelper on the persistent object "RoutineRunnerSceneHelper", is made on the
// first Run and made again on the next Run after it was destroyed; routines started on a host stop
// with it. Main thread.

#include "kivo/core/tools/routinerunner/RoutineRunnerSceneHelper.h"
#include "platform/object/Ref.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"

namespace Kivo::Core::Tools::RoutineRunner {

class RoutineRunner {
public:
    // Starts the routine on the host (Component::StartRoutine: it runs at once up to its first
    // yield) and returns its handle. Throws InvalidOperationException off the main thread.
    static Platform::RoutineHandle Run(Platform::Routine routine);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static RoutineRunnerSceneHelper& Host();

    static inline Platform::Ref<RoutineRunnerSceneHelper> _instance;
};

}  // namespace Kivo::Core::Tools::RoutineRunner
