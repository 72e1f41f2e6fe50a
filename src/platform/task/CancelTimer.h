#pragma once
// The timer behind CancellationTokenSource::CancelAfter: a waiter in the engine's Update phase
// that cancels its target at the first run of the phase where the engine's realtime clock has
// reached the deadline. It keeps itself alive while queued, so its source may go first; a stopped
// timer, or one whose target is gone, leaves the queue at the next run without cancelling.

#include <atomic>
#include <memory>

#include "platform/loop/PhaseQueue.h"

namespace Platform::Detail {

class CancellationState;

class CancelTimer final : public PhaseQueue::Waiter {
public:
    // Queues a timer on the running engine (throws InvalidOperationException when there is none).
    static std::shared_ptr<CancelTimer> Start(std::weak_ptr<CancellationState> target, double deadline);

    void SetDeadline(double deadline) { _deadline.store(deadline, std::memory_order_release); }
    void Stop() { _stopped.store(true, std::memory_order_release); }
    // False once it has fired, stopped or been dropped with its engine.
    bool IsQueued() const { return _queued.load(std::memory_order_acquire); }

    bool Poll() override;
    void Abandon() noexcept override;

    CancelTimer(std::weak_ptr<CancellationState> target, double deadline)
        : _target(std::move(target)), _deadline(deadline) {}

private:
    bool IsDue(const std::shared_ptr<CancellationState>& target) const;

    std::weak_ptr<CancellationState> _target;
    std::atomic<double> _deadline;
    std::atomic<bool> _stopped{false};
    std::atomic<bool> _queued{true};
    std::shared_ptr<CancelTimer> _self;  // set while queued
};

}  // namespace Platform::Detail
