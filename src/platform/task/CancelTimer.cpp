/*
 * Start stores in the timer a shared pointer to itself, and that cycle keeps it alive until Poll
 * finishes or Abandon breaks it. Stop and SetDeadline only write atomics, which the next Poll
 * reads.
 */
#include "platform/task/CancelTimer.h"

#include <exception>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationState.h"
#include "platform/task/Elapsed.h"

namespace Platform::Detail {

std::shared_ptr<CancelTimer> CancelTimer::Start(std::weak_ptr<CancellationState> target, double deadline) {
    // The engine is asked for first: if that throws, no timer exists yet whose self-reference
    // would need breaking.
    PhaseQueue& queue = Engine::Instance().Continuations();
    auto timer = std::make_shared<CancelTimer>(std::move(target), deadline);
    timer->_self = timer;
    queue.Schedule(Loop::Phase::Update, *timer, 0);
    return timer;
}

// True means there is nothing left to wait for, not that a cancel is owed; Poll tells the two
// apart.
bool CancelTimer::IsDue(const std::shared_ptr<CancellationState>& target) const {
    if (_stopped.load(std::memory_order_acquire) || !target || target->IsCanceled() || target->IsDisposed())
        return true;
    return HasElapsed(0.0, Time::RealtimeSinceStartup(), _deadline.load(std::memory_order_acquire));
}

bool CancelTimer::Poll() {
    std::shared_ptr<CancellationState> target = _target.lock();
    if (!IsDue(target)) return false;
    std::shared_ptr<CancelTimer> self = std::move(_self);  // this may go when Poll returns
    // Cleared before the callbacks run, so they already see the timer as no longer queued.
    _queued.store(false, std::memory_order_release);
    if (!target || _stopped.load(std::memory_order_acquire)) return true;
    try {
        target->Cancel();
    } catch (...) {
        // A throwing callback cannot reach the code that asked for the cancellation.
        try {
            Debug::LogException(std::current_exception());
        } catch (...) {
        }
    }
    return true;
}

void CancelTimer::Abandon() noexcept {
    std::shared_ptr<CancelTimer> self = std::move(_self);
    _queued.store(false, std::memory_order_release);
}

}  // namespace Platform::Detail
