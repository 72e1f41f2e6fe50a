#pragma once
// Waits for an amount of time, counted in a frame phase:
//
//   Delay(seconds, type, timing, token)             type: DeltaTime (scaled: stops at time
//   Delay(seconds, ignoreTimeScale, timing, token)  scale 0), UnscaledDeltaTime, or Realtime (the
//                                                   engine's clock); timing: the phase, Update by
//                                                   default.
//
// The start is the time (scaled, unscaled or realtime) when the wait starts; for frame times that
// is the current frame's time, fixed for the whole frame. The delay is checked at each later run
// of its phase, from the next run on, and resumes the coroutine at the first check where the
// elapsed time is at least `seconds` (to within a nanosecond, for sums of frame deltas). So at
// 60 fps, 1 second started in frame N resumes in frame N+60, and a zero (or negative) delay at the
// next run of the phase. NaN seconds throw ArgumentException.
//
// Must start on the main thread. A token already cancelled throws OperationCanceledException at
// once; one cancelled while waiting is seen at the next check, and the coroutine resumes there
// with the exception.

#include <coroutine>

#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/PhaseAwaiter.h"

namespace Platform {

enum class DelayType { DeltaTime = 0, UnscaledDeltaTime = 1, Realtime = 2 };

namespace Detail {
// The current time of that kind: the frame's scaled or unscaled time, or the engine's clock.
double DelayClock(DelayType type);
}  // namespace Detail

class DelayAwaiter : public Detail::PhaseAwaiter {
public:
    DelayAwaiter(double seconds, DelayType type, Loop::Phase timing, CancellationToken token);

    bool await_ready() {
        RequireMainThread();
        return CheckCanceled();
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        _start = Now();
        Enqueue(waiting, 0);
    }
    bool Poll() override;

private:
    double Now() const { return Detail::DelayClock(_type); }

    double _seconds;
    DelayType _type;
    double _start = 0;
};

DelayAwaiter Delay(double seconds, DelayType type = DelayType::DeltaTime, Loop::Phase timing = Loop::Phase::Update,
                   CancellationToken token = {});
DelayAwaiter Delay(double seconds, bool ignoreTimeScale, Loop::Phase timing = Loop::Phase::Update,
                   CancellationToken token = {});

}  // namespace Platform
