#pragma once
// Names a routine started with Component::StartRoutine, so it can be stopped with StopRoutine. An
// empty handle (the routine could not start) or one whose routine has ended names nothing and
// stopping it does nothing. Copies name the same routine.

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

private:
    friend class Component;
    explicit RoutineHandle(const std::shared_ptr<Detail::RoutineRun>& run) : _run(run), _set(run != nullptr) {}

    std::weak_ptr<Detail::RoutineRun> _run;
    bool _set = false;
};

}  // namespace Platform
