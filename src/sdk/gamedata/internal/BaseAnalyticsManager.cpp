#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData::Internal {

BaseAnalyticsManager::Queues& BaseAnalyticsManager::Queued() {
    static Queues queues;
    return queues;
}

void BaseAnalyticsManager::QueueEvent(std::string eventName, std::optional<std::vector<EventParam>> parameters) {
    std::lock_guard lock(Queued().mutex);
    Queued().events.push_back({std::move(eventName), std::move(parameters)});
}

void BaseAnalyticsManager::QueueUserProperty(std::string name, std::string value) {
    std::lock_guard lock(Queued().mutex);
    Queued().userProperties.emplace_back(std::move(name), std::move(value));
}

void BaseAnalyticsManager::QueueCustomKey(std::string key, std::string value) {
    std::lock_guard lock(Queued().mutex);
    Queued().customKeys.emplace_back(std::move(key), std::move(value));
}

void BaseAnalyticsManager::QueueCrashlyticsLog(std::string message) {
    std::lock_guard lock(Queued().mutex);
    Queued().crashlyticsLogs.push_back(std::move(message));
}

void BaseAnalyticsManager::QueueCrashlyticsException(std::exception_ptr exception) {
    std::lock_guard lock(Queued().mutex);
    Queued().crashlyticsExceptions.push_back(std::move(exception));
}

void BaseAnalyticsManager::SubmitQueuedObjects() {
    // What is queued now is replayed; a replayed call that queues again (a vendor still not ready)
    // waits for the next replay instead of looping.
    Queues& queued = Queued();
    std::unique_lock lock(queued.mutex);
    auto userProperties = std::exchange(queued.userProperties, {});
    auto events = std::exchange(queued.events, {});
    auto customKeys = std::exchange(queued.customKeys, {});
    auto logs = std::exchange(queued.crashlyticsLogs, {});
    auto exceptions = std::exchange(queued.crashlyticsExceptions, {});
    lock.unlock();
    for (const auto& [name, value] : userProperties) SetUserProperty(name, value);
    for (const QueuedEvent& event : events) {
        if (event.parameters)
            LogEvent(event.name, *event.parameters);
        else
            LogEvent(event.name);
    }
    for (const auto& [key, value] : customKeys) SetCustomKey(key, value);
    for (const std::string& message : logs) CrashlyticsLog(message);
    for (const std::exception_ptr& exception : exceptions) LogException(exception);
}

void BaseAnalyticsManager::ResetForTests() {
    Queues& queues = Queued();
    std::lock_guard lock(queues.mutex);
    queues.events.clear();
    queues.userProperties.clear();
    queues.customKeys.clear();
    queues.crashlyticsLogs.clear();
    queues.crashlyticsExceptions.clear();
}

}  // namespace Velmo::Ostrel::GameData::Internal
