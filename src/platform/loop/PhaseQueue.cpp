#include "platform/loop/PhaseQueue.h"

#include <iterator>
#include <utility>

namespace Platform {

void PhaseQueue::Schedule(Loop::Phase phase, std::coroutine_handle<> handle, int earliestFrame) {
    Add(phase, Item{handle, {}, earliestFrame});
}

void PhaseQueue::Schedule(Loop::Phase phase, std::function<void()> callback, int earliestFrame) {
    Add(phase, Item{{}, std::move(callback), earliestFrame});
}

void PhaseQueue::Schedule(Loop::Phase phase, Waiter& waiter, int earliestFrame) {
    Add(phase, Item{{}, {}, earliestFrame, &waiter});
}

void PhaseQueue::Add(Loop::Phase phase, Item item) {
    std::lock_guard lock(_mutex);
    _slots[static_cast<int>(phase)].pending.push_back(std::move(item));
}

void PhaseQueue::Run(Loop::Phase phase, int currentFrame) {
    Slot& slot = _slots[static_cast<int>(phase)];
    {
        std::lock_guard lock(_mutex);
        if (slot.pending.empty()) return;
        slot.running.swap(slot.pending);  // both buffers keep their capacity: no allocation
    }
    std::vector<Item>& running = slot.running;
    std::size_t kept = 0;  // [0, kept): not due yet
    std::size_t next = 0;  // [next, size): not run yet
    // Whatever did not run (not due, or left behind by a throwing callback) goes back in front of
    // what was scheduled meanwhile, in its old order.
    struct Restore {
        PhaseQueue& queue;
        Slot& slot;
        std::size_t& kept;
        std::size_t& next;
        ~Restore() {
            std::vector<Item>& running = slot.running;
            for (std::size_t i = next; i < running.size(); ++i) running[kept++] = std::move(running[i]);
            running.resize(kept);
            std::lock_guard lock(queue._mutex);
            if (!running.empty())
                slot.pending.insert(slot.pending.begin(), std::make_move_iterator(running.begin()),
                                    std::make_move_iterator(running.end()));
            running.clear();
        }
    } restore{*this, slot, kept, next};

    while (next < running.size()) {
        Item item = std::move(running[next++]);
        if (item.earliestFrame > currentFrame) {
            running[kept++] = std::move(item);
            continue;
        }
        if (item.handle) item.handle.resume();
        else if (item.waiter) {
            if (!item.waiter->Poll()) running[kept++] = std::move(item);
        } else if (item.callback) item.callback();
    }
}

std::size_t PhaseQueue::PendingCount(Loop::Phase phase) const {
    std::lock_guard lock(_mutex);
    return _slots[static_cast<int>(phase)].pending.size();
}

void PhaseQueue::Clear() {
    std::vector<Item> dropped;
    do {
        dropped.clear();
        {
            std::lock_guard lock(_mutex);
            for (Slot& slot : _slots) {
                for (std::vector<Item>* items : {&slot.pending, &slot.running}) {
                    dropped.insert(dropped.end(), std::make_move_iterator(items->begin()),
                                   std::make_move_iterator(items->end()));
                    items->clear();
                }
            }
        }
        // Abandoning may free coroutine frames whose destructors queue more work.
        for (Item& item : dropped)
            if (item.waiter) item.waiter->Abandon();
    } while (!dropped.empty());
}

}  // namespace Platform
