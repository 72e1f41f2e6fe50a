#include "framework/core/servicelocator/TimerBus.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

void TimerBus::Start(const TypeId& type, std::shared_ptr<Timer> timer) {
    if (!timer) throw Platform::ArgumentNullException("timer");
    if (_activeTimers.contains(type)) throw TimerAlreadyStartedException::Create(type);
    _activeTimers.emplace(type, std::move(timer));
}

void TimerBus::Stop(const TypeId& type) { _activeTimers.erase(type); }

void TimerBus::Pause(const TypeId& type) {
    if (auto timer = GetActiveTimer(type)) timer->Pause();
}

void TimerBus::Unpause(const TypeId& type) {
    if (auto timer = GetActiveTimer(type)) timer->Unpause();
}

std::shared_ptr<Timer> TimerBus::GetActiveTimer(const TypeId& type) const {
    auto found = _activeTimers.find(type);
    return found == _activeTimers.end() ? nullptr : found->second;
}

void TimerBus::Refresh() {}

}  // namespace Velmo::Tamber::ServiceLocator
