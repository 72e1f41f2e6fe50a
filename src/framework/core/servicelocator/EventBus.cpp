#include "framework/core/servicelocator/EventBus.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {
int pauseCounter = 0;
}  // namespace

void EventBus::TrySend(const TypeId& type, std::shared_ptr<Event> payload) {
    if (!payload) throw Platform::ArgumentNullException("payload");
    Send(type, *payload);
}

void EventBus::Send(const TypeId& type, Event& payload) {
    const CallbackMap* map = GetCallbackMap(type);
    if (!map || map->Count() == 0) return;
    std::vector<std::pair<std::int64_t, Listener>> sorted(map->begin(), map->end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, listener] : sorted) Tools::SafeListenerExtensions::SafeInvoke(listener, payload);
}

void EventBus::PauseSending() { ++pauseCounter; }

void EventBus::UnpauseSending() { --pauseCounter; }

int EventBus::PauseCounter() { return pauseCounter; }

void EventBus::ResetForTests() { pauseCounter = 0; }

}  // namespace Velmo::Tamber::ServiceLocator
