#pragma once
// Names a routine started with Component::StartRoutine, so it can be stopped with StopRoutine and
// waited for by another routine (co_yield handle, see Routine.h). An empty handle (the routine
// could not start) or one whose routine has ended names nothing and stopping it does nothing.
// Copies name the same routine.

#include <memory>

namespace Platform {

class Component;

namespace Detail {
class RoutineRun;
}

class RoutineHandle {
public:
    RoutineHandle() = default;

    // Whether the handle was given a routine (ended or not).
    bool IsSet() const { return _set; }
    // Whether its routine has started and not yet ended (finished, failed or stopped).
    bool IsRunning() const;

private:
    friend class Component;
    friend class Detail::RoutineRun;
    explicit RoutineHandle(const std::shared_ptr<Detail::RoutineRun>& run) : _run(run), _set(run != nullptr) {}

    std::weak_ptr<Detail::RoutineRun> _run;
    bool _set = false;
};

}  // namespace Platform
