#pragma once
// A single-shot timer on the engine's clock: once the clock has passed the due time, the callback
// runs once on a ThreadPool::Shared() worker. On the real clock a timer thread wakes for it; on
// the manual clock it is checked at each frame's Initialization phase, right after the clock
// moved, so a frame that passes the due time posts the callback (PoolTimerQueue.h).
//
// Stop (also done by the destructor and by assigning over the timer) keeps a callback that has not
// started from ever starting. It returns at once, also while the callback runs on a worker, so a
// callback may stop or replace its own timer; what the callback uses must outlive it. A timer
// belongs to the engine it was started on: when that engine shuts down, a timer still waiting is
// dropped without running. A default-made or moved-from timer is empty and stops nothing.

#include <functional>
#include <memory>

#include "platform/task/PoolTimerQueue.h"

namespace Platform {

class PoolTimer {
public:
    PoolTimer() = default;
    // Starts the timer. Zero or negative seconds are due at the next check. Throws
    // ArgumentException for NaN seconds or an empty callback, InvalidOperationException when no
    // engine runs. Any thread.
    PoolTimer(double seconds, std::function<void()> callback);
    ~PoolTimer();
    PoolTimer(PoolTimer&& other) noexcept = default;
    PoolTimer& operator=(PoolTimer&& other) noexcept;
    PoolTimer(const PoolTimer&) = delete;
    PoolTimer& operator=(const PoolTimer&) = delete;

    // True when the callback had not started and now never will; false when it runs or ran, or
    // the timer is empty.
    bool Stop();
    // Waiting for its time, or handed to the pool and not started yet.
    bool IsPending() const;

private:
    std::shared_ptr<Detail::PoolTimerQueue::Entry> _entry;
};

}  // namespace Platform
