/*
 * Stores what a routine yielded and manages who owns its coroutine frames. Each yield_value leaves
 * a wait in the promise for the run that steps the routine, and a frame has one owner at a time,
 * which must destroy it or hand it on.
 */
#include "platform/task/Routine.h"

#include <cmath>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {
double CheckedSeconds(double seconds) {
    if (std::isnan(seconds)) throw ArgumentException("A routine wait needs a number of seconds, not NaN.");
    return seconds;
}
}  // namespace

Routine::promise_type::~promise_type() {
    if (_nested) _nested.destroy();
}

std::suspend_always Routine::promise_type::yield_value(Routines::WaitForSeconds wait) {
    return Wait({Detail::RoutineWait::Kind::Seconds, CheckedSeconds(wait.seconds)});
}

std::suspend_always Routine::promise_type::yield_value(Routines::WaitForSecondsRealtime wait) {
    return Wait({Detail::RoutineWait::Kind::SecondsRealtime, CheckedSeconds(wait.seconds)});
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) {
    // Released first, so that the parameter's destructor does not destroy the frame the promise
    // now keeps.
    Handle handle = nested.Release();
    if (!handle) throw ArgumentException("A routine cannot wait for an empty routine.");
    _nested = handle;
    return Wait({Detail::RoutineWait::Kind::Nested, 0});
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        // Emptying other keeps two values from destroying one frame.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(_handle, {}); }

}  // namespace Platform
