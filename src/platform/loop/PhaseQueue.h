#pragma once
// Work waiting for a phase of a coming frame: coroutine continuations and callbacks. Schedule may
// be called from any thread; Run is called by the phase's engine step on the main thread and runs,
// in the order scheduled, everything due at that phase whose earliest frame has come. Work
// scheduled while the phase runs waits for the phase's next run.

#include <array>
#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/loop/LoopPhases.h"

namespace Platform {

class PhaseQueue {
public:
    struct Item {
        std::coroutine_handle<> handle;
        std::function<void()> callback;
        int earliestFrame = 0;
    };

    void Schedule(Loop::Phase phase, std::coroutine_handle<> handle, int earliestFrame);
    void Schedule(Loop::Phase phase, std::function<void()> callback, int earliestFrame);
    void Run(Loop::Phase phase, int currentFrame);
    std::size_t PendingCount(Loop::Phase phase) const;
    // Drops everything queued without running it (used when the engine shuts down).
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
