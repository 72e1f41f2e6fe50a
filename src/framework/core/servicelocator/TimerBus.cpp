/*
 * Holds the active timer of each type and fires the due ones. Refresh copies the active types and
 * hands them one by one to RefreshType, which looks the timer up again, invokes it and drops it
 * once completed.
 */
#include "framework/core/servicelocator/TimerBus.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

void TimerBus::Start(const TypeId& type, std::shared_ptr<Timer> timer) {
    if (!timer) throw Platform::ArgumentNullException("timer");
    if (_activeTimers.contains(type)) throw TimerAlreadyStartedException::Create(type);
    Timer* started = timer.get();
    // Captures a plain pointer, because a shared_ptr to the timer stored inside the timer itself
    // would keep it alive for good.
    timer->InvokeAction = [started](const Timer::SortedListeners& listeners) { started->InvokeListeners(listeners); };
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

void TimerBus::Refresh() {
    if (_activeTimers.empty()) return;
    // A listener may refresh the bus again: that refresh takes a list of its own.
    std::vector<TypeId> nested;
    // The outer refresh is still iterating _refreshTypes, so a nested one must not clear or refill
    // it.
    std::vector<TypeId>& types = _refreshing ? nested : _refreshTypes;
    types.clear();
    // Copied first, since listeners may start or stop timers and so change the map during the
    // loop.
    for (const auto& [type, timer] : _activeTimers) types.push_back(type);
    const bool outermost = !_refreshing;
    _refreshing = true;
    try {
        for (const TypeId& type : types) RefreshType(type);
    } catch (...) {
        // Only the outermost refresh resets the flag; if a nested one did, the next nested refresh
        // would take over the list still in use.
        if (outermost) _refreshing = false;
        throw;
    }
    if (outermost) _refreshing = false;
}

void TimerBus::RefreshType(const TypeId& type) {
    // This copy keeps the timer alive if a listener stops it while it is being invoked.
    std::shared_ptr<Timer> timer = GetActiveTimer(type);
    if (!timer || timer->IsPaused() || !timer->IsReady()) return;
    static const Timer::SortedListeners none;
    Snapshot sorted = SortedListenersOf(type);
    timer->Invoke(sorted ? sorted->listeners : none);
    if (!timer->IsCompleted()) return;
    // Looked up afresh, as the listeners may have changed the map since the timer was fetched.
    auto found = _activeTimers.find(type);
    if (found != _activeTimers.end() && found->second == timer) _activeTimers.erase(found);
}

}  // namespace Velmo::Tamber::ServiceLocator
