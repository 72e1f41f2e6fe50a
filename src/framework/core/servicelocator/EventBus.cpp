/*
 * Dispatches events to listeners by type and keeps nested TrySend calls from running inside one
 * another. TrySend and UnpauseSending enter a run through Invoking, whose flag makes sends from a
 * listener wait in the static queue. InvokeQueuedEvents then drains that queue until it is empty
 * or paused.
 */
#include "framework/core/servicelocator/EventBus.h"

#include <deque>
#include <utility>

#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {

// One waiting send: Send of the bus, if it still exists, with the payload.
struct QueuedSend {
    std::weak_ptr<EventBus*> bus;
    TypeId type;
    std::shared_ptr<Event> payload;

    void Run() const {
        if (std::shared_ptr<EventBus*> live = bus.lock()) (*live)->Send(type, *payload);
    }
};

struct SendQueue {
    std::deque<QueuedSend> _SentEventList;
    bool _IsInvoking = false;
    std::size_t _InvokeCounter = 0;
    int _PauseCounter = 0;
};

SendQueue& Queue() {
    static SendQueue queue;
    return queue;
}

// Runs the step with the dispatching flag set; the flag is cleared however the step ends.
template <typename Step>
void Invoking(Step step) {
    SendQueue& queue = Queue();
    queue._IsInvoking = true;
    try {
        step();
    } catch (...) {
        queue._IsInvoking = false;
        // Waiting sends stay queued for the next run; the counter goes back to 0 so that new sends
        // are placed ahead of them.
        queue._InvokeCounter = 0;
        throw;
    }
    queue._IsInvoking = false;
}

}  // namespace

EventBus::EventBus() : _self(std::make_shared<EventBus*>(this)) {}

EventBus::~EventBus() = default;

void EventBus::TrySend(const TypeId& type, std::shared_ptr<Event> payload) {
    if (!payload) throw Platform::ArgumentNullException("payload");
    SendQueue& queue = Queue();
    if (queue._IsInvoking || queue._PauseCounter > 0) {
        // With X waiting, a dispatch that sends B and then C inserts at 0 and 1, giving B, C, X.
        const auto at = queue._SentEventList.begin() + static_cast<std::ptrdiff_t>(queue._InvokeCounter);
        queue._SentEventList.insert(at, QueuedSend{_self, type, std::move(payload)});
        ++queue._InvokeCounter;
        return;
    }
    Invoking([&] {
        Send(type, *payload);
        InvokeQueuedEvents();
    });
}

void EventBus::Send(const TypeId& type, Event& payload) {
    Snapshot sorted = SortedListenersOf(type);
    if (!sorted) return;
    Tools::SafeListenerExtensions::SafeInvoke(sorted->listeners, payload);
}

void EventBus::InvokeQueuedEvents() {
    SendQueue& queue = Queue();
    while (true) {
        queue._InvokeCounter = 0;
        if (queue._SentEventList.empty() || queue._PauseCounter != 0) return;
        // Taken out before it runs, because its listeners may insert into the deque; a send that
        // throws is therefore not repeated.
        QueuedSend next = std::move(queue._SentEventList.front());
        queue._SentEventList.pop_front();
        next.Run();
    }
}

void EventBus::PauseSending() { ++Queue()._PauseCounter; }

void EventBus::UnpauseSending() {
    SendQueue& queue = Queue();
    if (queue._PauseCounter == 0) return;
    --queue._PauseCounter;
    // The run under way will reach the queue itself; a nested Invoking would clear the flag before
    // that run ends.
    if (queue._IsInvoking) return;
    Invoking(&InvokeQueuedEvents);
}

int EventBus::PauseCounter() { return Queue()._PauseCounter; }

bool EventBus::IsInvoking() { return Queue()._IsInvoking; }

void EventBus::ResetForTests() { Queue() = SendQueue(); }

}  // namespace Velmo::Tamber::ServiceLocator
