#pragma once
// A context's timer bus: at most one timer is active per timer type; the context refreshes the bus
// every frame. A refresh takes the active timers' types as they are at its start; each timer still
// active for its type then that is not paused and is ready is invoked with the type's listeners in
// key order, and dropped once it has completed (unless its type has got a new timer meanwhile). A
// type without a listener map of its own (a linked interface) fires to nobody. A refresh in which no
// timer is due allocates nothing.
//
// Main thread only.

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "framework/core/servicelocator/Timer.h"

namespace Velmo::Tamber::ServiceLocator {

class TimerBus : public Bus<Timer, ITimer>, public IRefreshable {
public:
    // TimerAlreadyStartedException when a timer of the type is active, the running one unchanged;
    // a null timer is refused with ArgumentNullException. Start does not set the timer up.
    template <typename TTimer>
    void Start(std::shared_ptr<TTimer> timer) {
        static_assert(std::is_base_of_v<Timer, TTimer>, "a timer derives from Timer");
        Start(TypeId::Of<TTimer>(), std::move(timer));
    }
    void Start(const TypeId& type, std::shared_ptr<Timer> timer);
    // No listener is called.
    void Stop(const TypeId& type);
    void Pause(const TypeId& type);
    void Unpause(const TypeId& type);

    // The type's active timer, or none.
    std::shared_ptr<Timer> GetActiveTimer(const TypeId& type) const;

    void Refresh() override;

private:
    void RefreshType(const TypeId& type);

    std::unordered_map<TypeId, std::shared_ptr<Timer>> _activeTimers;
    // The types of the refresh under way, kept between refreshes so that a refresh allocates only
    // when there are more active types than ever before.
    std::vector<TypeId> _refreshTypes;
    bool _refreshing = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
