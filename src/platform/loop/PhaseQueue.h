#pragma once
// Work waiting for a phase of a coming frame: coroutine continuations and callbacks. Schedule may
// be called from any thread; Run is called by the phase's engine step on the main thread and runs,
// in the order scheduled, everything due at that phase whose earliest frame has come. Work
// scheduled while the phase runs waits for the phase's next run.
//
// A Waiter is work that decides at each run of its phase whether it is due (a delay, a condition):
// it stays queued, in its place, until Poll returns true. Clear hands every queued waiter to its
// Abandon instead of dropping it, so a waiter can free the coroutine frame it stands for. A waiter
// must stay alive while it is queued.

#include <array>
#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/loop/LoopPhases.h"

namespace Platform {

class PhaseQueue {
public:
    class Waiter {
    public:
        // Main thread, at each run of the phase from the earliest frame on. Returns true when it
        // has done its work (it leaves the queue), false to be polled again at the next run.
        // Must not throw.
        virtual bool Poll() = 0;
        // The queue is cleared with the waiter still in it.
        virtual void Abandon() noexcept = 0;

    protected:
        ~Waiter() = default;
    };

    struct Item {
        std::coroutine_handle<> handle;
        std::function<void()> callback;
        int earliestFrame = 0;
        Waiter* waiter = nullptr;
    };

    void Schedule(Loop::Phase phase, std::coroutine_handle<> handle, int earliestFrame);
    void Schedule(Loop::Phase phase, std::function<void()> callback, int earliestFrame);
    void Schedule(Loop::Phase phase, Waiter& waiter, int earliestFrame);
    void Run(Loop::Phase phase, int currentFrame);
    std::size_t PendingCount(Loop::Phase phase) const;
    // Drops everything queued without running it (used when the engine shuts down); queued
    // waiters are abandoned, outside the lock, including those queued while abandoning.
    void Clear();

private:
    struct Slot {
        std::vector<Item> pending;
        std::vector<Item> running;
    };
    void Add(Loop::Phase phase, Item item);

    mutable std::mutex _mutex;
    std::array<Slot, Loop::PhaseCount> _slots;
};

}  // namespace Platform
