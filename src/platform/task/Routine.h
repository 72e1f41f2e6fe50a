#pragma once
// Frame-stepped routines: a coroutine returning Routine that the engine steps once per frame, or
// after the wait it yields, on the component that started it (Component::StartRoutine).
//
//   Routine Blink(Graphic* g) {
//       for (int i = 0; i < 3; ++i) { g->SetColor(on); co_yield Routines::WaitForSeconds{0.5}; ... }
//   }
//   host->StartRoutine(Blink(graphic));
//
// Making a Routine runs nothing. StartRoutine runs it at once, on the calling thread, up to its
// first yield (or its end). From then on it is resumed on the main thread where its wait is over.
// Frame N is the frame whose phases are running when the routine yields, or the last frame run
// when it yields between frames. "After Update" is the Update phase's ScheduledContinuations step:
// after every component's Update and before any LateUpdate.
//
//   co_yield nullptr / NextFrame{}        after Update of frame N+1 (never frame N)
//   co_yield WaitForSeconds{s}            after Update of the first frame from N+1 on at which at
//                                         least s seconds of scaled time have passed since frame
//                                         N's time (1 s at 60 fps from frame N: frame N+60; 0 s or
//                                         less: frame N+1); while the time scale is 0 it never ends
//   co_yield WaitForSecondsRealtime{s}    as WaitForSeconds, on the engine's realtime clock
//   co_yield WaitForEndOfFrame{}          at the next run of EndOfFrame (after everything of
//                                         PostLateUpdate but the deferred destruction): frame N's
//                                         when yielded before it ran, else frame N+1's
//   co_yield Routine                      the nested routine runs at once, up to its first yield,
//                                         and then on its own waits; when it ends the yielding
//                                         routine goes on at once, in the same step
//   co_yield RoutineHandle                the named started routine (on any host) ends: when it
//                                         finishes or fails, the waiting routine goes on at once,
//                                         in that routine's last step; when it is stopped from
//                                         outside, after Update of the next frame; an ended routine
//                                         or an empty handle: after Update of frame N+1
//
// NaN seconds throw ArgumentException at the yield, inside the routine. A routine that waits for
// its own handle (it would never go on) ends there, with an ArgumentException logged.
//
// A routine stops (its frame and every nested frame are destroyed, running no more of its body)
// when StopRoutine or StopAllRoutines names it, when its host component is destroyed, or when the
// host's object stops being active in the hierarchy. Disabling the host component does not stop
// it. A routine that stops itself, or whose host goes away while it runs, stops when it next
// yields. An exception that escapes the routine, or a nested one, is logged with
// Debug::LogException and ends that started routine (all its nested frames); others go on.
//
// Stepping allocates nothing: a routine's only allocations are its coroutine frame and, once per
// start, its run record.

#include <coroutine>
#include <cstddef>
#include <exception>

#include "platform/task/RoutineHandle.h"
#include "platform/task/RoutineWaits.h"

namespace Platform {

namespace Detail {
class RoutineRun;

// What a routine asked to wait for when it yielded.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Nested, Started };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};
}  // namespace Detail

class Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { _error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) noexcept { return Wait({}); }
        std::suspend_always yield_value(Routines::NextFrame) noexcept { return Wait({}); }
        std::suspend_always yield_value(Routines::WaitForSeconds wait);
        std::suspend_always yield_value(Routines::WaitForSecondsRealtime wait);
        std::suspend_always yield_value(Routines::WaitForEndOfFrame) noexcept {
            return Wait({Detail::RoutineWait::Kind::EndOfFrame, 0});
        }
        // An empty routine (moved from) throws ArgumentException.
        std::suspend_always yield_value(Routine nested);
        std::suspend_always yield_value(RoutineHandle started) noexcept {
            _awaited = std::move(started);
            return Wait({Detail::RoutineWait::Kind::Started, 0});
        }

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

    private:
        friend class Detail::RoutineRun;
        std::suspend_always Wait(Detail::RoutineWait wait) noexcept {
            _wait = wait;
            return {};
        }

        Detail::RoutineWait _wait;
        std::coroutine_handle<promise_type> _nested;  // owned until the run takes it
        RoutineHandle _awaited;                       // until the run takes it
        std::exception_ptr _error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is destroyed with its value.
    ~Routine();

    // Hands the frame over (to the run that steps it); the value is empty afterwards.
    Handle Release() noexcept;

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Platform
