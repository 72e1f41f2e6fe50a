#pragma once
// A delay whose start can move while it is awaited: an idle timer that every sign of activity
// starts again. Restarting costs nothing: no new wait is queued, nothing is cancelled and nothing
// is allocated (cancelling a Delay and starting a new one would make a token source, a coroutine
// and an exception every time).
//
//   RestartableDelay idle(seconds, type, timing);   // as Delay's arguments
//   co_await idle.Wait(token);                       // counts from now, like Delay
//   idle.Restart();                                  // the running wait counts from now again
//
// A wait resumes at the first check (each run of its phase, from the next run on) at which
// `seconds` of that kind of time have passed since the later of its own start and the latest
// Restart: the frame at which a Delay started at the latest Restart would resume. A Restart while
// nothing waits changes nothing, as the next wait counts from its own start. Copies share one
// timer, kept alive by every copy and every wait on it; waits on one timer share its start, so a
// new wait restarts those already running. NaN seconds throw ArgumentException; the
// token as for Delay. Main thread.

#include <coroutine>
#include <memory>

#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/PhaseAwaiter.h"

namespace Platform {

class RestartableDelay {
    struct State {
        double seconds;
        DelayType type;
        Loop::Phase timing;
        double start = 0;
        int waits = 0;
    };

public:
    explicit RestartableDelay(double seconds, DelayType type = DelayType::DeltaTime,
                              Loop::Phase timing = Loop::Phase::Update);

    // The running wait now counts from the current time.
    void Restart();
    // Whether a wait on this timer is queued (neither over nor cancelled and seen so).
    bool IsWaiting() const { return _state->waits > 0; }
    double Seconds() const { return _state->seconds; }

    class Awaiter : public Detail::PhaseAwaiter {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token);

        bool await_ready() {
            RequireMainThread();
            return CheckCanceled();
        }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            _state->start = Detail::DelayClock(_state->type);
            ++_state->waits;
            Enqueue(waiting, 0);
        }
        bool Poll() override;
        void Abandon() noexcept override;

    private:
        std::shared_ptr<State> _state;
    };
    Awaiter Wait(CancellationToken token = {}) const { return Awaiter(_state, std::move(token)); }

private:
    std::shared_ptr<State> _state;
};

}  // namespace Platform
