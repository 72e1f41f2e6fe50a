#pragma once
// The service behind PoolTimer: the timers waiting on the engine's clock, and what fires them.
// Real clock: a timer thread sleeps until the earliest due time. Manual clock: due timers are
// checked at each run of the Initialization phase, right after the frame moved the clock. Either
// way a due timer's callback is posted to ThreadPool::Shared().
//
// While timers wait, the queue sits in the engine's phase queue; that is also how it learns that
// the engine shut down, and then it drops the waiting timers without running them. It leaves the
// phase queue at the first check with no timer left. Process-wide; every call is thread-safe.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/loop/PhaseQueue.h"

namespace Platform {

class Engine;

namespace Detail {

class PoolTimerQueue final : public PhaseQueue::Waiter {
public:
    struct Entry {
        enum class State { Waiting, Posted, Running, Stopped };

        explicit Entry(std::function<void()> function) : callback(std::move(function)) {}

        const std::function<void()> callback;
        double due = 0;  // engine clock seconds; guarded by the queue's lock
        std::atomic<State> state{State::Waiting};
    };

    static PoolTimerQueue& Instance();

    // Arms the entry `seconds` from now on the running engine's clock. Throws
    // InvalidOperationException when no engine runs.
    void Add(const std::shared_ptr<Entry>& entry, double seconds);
    // True when the callback had not started; it never will. False when it runs or ran.
    bool Stop(Entry& entry);

    bool Poll() override;
    void Abandon() noexcept override;

private:
    PoolTimerQueue() = default;

    // The lock is held by the callers of these.
    void Attach(Engine& engine);
    double ClockNow(Engine& engine) const;
    // The real clock's reading, from the zero taken when the queue attached to its engine.
    double RealNow() const;
    void FireDue(double now);
    void Remove(const Entry& entry);

    void TimerLoop();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::shared_ptr<Entry>> _waiting;
    bool _queued = false;
    bool _realClock = false;
    std::chrono::steady_clock::time_point _realClockZero;
    std::thread _timerThread;
};

}  // namespace Detail
}  // namespace Platform
