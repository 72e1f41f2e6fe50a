#pragma once
// A context's timer bus: at most one timer is active per timer type; the context refreshes the bus
// every frame. (Firing due timers comes with the timer bus; a refresh with no active timer does
// nothing and allocates nothing.)

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "framework/core/servicelocator/Timer.h"

namespace Velmo::Tamber::ServiceLocator {

class TimerBus : public Bus<Timer, ITimer>, public IRefreshable {
public:
    // TimerAlreadyStartedException when a timer of the type is active; a null timer is refused with
    // ArgumentNullException.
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
    std::unordered_map<TypeId, std::shared_ptr<Timer>> _activeTimers;
};

}  // namespace Velmo::Tamber::ServiceLocator
