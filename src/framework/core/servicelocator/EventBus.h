#pragma once
// A context's event bus: a sent event reaches every listener of its type at once, in key order,
// each through the safe invocation, on the snapshot of the listeners taken when its dispatch began.
//
// The send queue, its dispatching flag and its counters are one for the whole program, shared by
// the event buses of every context:
//
//   TrySend          while a dispatch runs or sending is paused, the send waits in the queue at the
//                    insertion point, which then moves one place on; otherwise the event is sent
//                    now and the queue runs after it, with the dispatching flag set meanwhile
//                    (cleared however the dispatch ends: a failure reaches the sender and the queue
//                    stays usable)
//   the queue run    from the front, while sending is not paused; every entry into a run moves the
//                    insertion point back to the front
//
// So sends made during a dispatch run right after it, in the order made, before sends queued
// earlier (depth first); sends made during a pause run in the order made when it ends; sends made
// after a nested UnpauseSending go ahead of those made before it. An UnpauseSending that ends the
// pause runs the queue as a top-level send does, so sends made from its dispatches queue the same
// way. A send queued to a bus whose context is destroyed before it runs goes to nobody.
//
// A type without a listener map of its own (a linked interface) delivers to nobody. Main thread
// only; a context's initialisation pauses sending for its whole run.

#include <memory>
#include <type_traits>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/Event.h"

namespace Velmo::Tamber::ServiceLocator {

class EventBus : public Bus<Event, IEvent> {
public:
    EventBus();
    ~EventBus() override;

    // A null payload is refused with ArgumentNullException.
    template <typename TEvent>
    void TrySend(std::shared_ptr<TEvent> payload) {
        static_assert(std::is_base_of_v<Event, TEvent>, "an event derives from Event");
        TrySend(TypeId::Of<TEvent>(), std::move(payload));
    }
    void TrySend(const TypeId& type, std::shared_ptr<Event> payload);

    // Calls the type's listeners, in ascending key order: with the payload when their method takes
    // it, else with none.
    void Send(const TypeId& type, Event& payload);

    static void PauseSending();
    // An unpause without a pause does nothing.
    static void UnpauseSending();
    static void InvokeQueuedEvents();
    // The nesting count of PauseSending.
    static int PauseCounter();
    // Whether a top-level send or a run of the queue is under way.
    static bool IsInvoking();

    // Empties the queue and sets the flag and the counters back.
    static void ResetForTests();

private:
    // Lets queued sends find out whether the bus still exists.
    std::shared_ptr<EventBus*> _self;
};

}  // namespace Velmo::Tamber::ServiceLocator
