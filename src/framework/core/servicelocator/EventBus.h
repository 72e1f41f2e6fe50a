#pragma once
// A context's event bus: a sent event reaches every listener of its type at once, in key order,
// each through the safe invocation. The pause counter is shared by the event buses of every
// context; a context's initialisation holds it for its whole run. (Queueing the sends made while
// sending is paused or under way comes with the event queue.)

#include <memory>
#include <type_traits>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/Event.h"

namespace Velmo::Tamber::ServiceLocator {

class EventBus : public Bus<Event, IEvent> {
public:
    // A null payload is refused with ArgumentNullException.
    template <typename TEvent>
    void TrySend(std::shared_ptr<TEvent> payload) {
        static_assert(std::is_base_of_v<Event, TEvent>, "an event derives from Event");
        TrySend(TypeId::Of<TEvent>(), std::move(payload));
    }
    void TrySend(const TypeId& type, std::shared_ptr<Event> payload);

    // Calls the type's listeners, in ascending key order, on a copy of its listener map.
    void Send(const TypeId& type, Event& payload);

    static void PauseSending();
    static void UnpauseSending();
    // The nesting count of PauseSending.
    static int PauseCounter();

    static void ResetForTests();
};

}  // namespace Velmo::Tamber::ServiceLocator
