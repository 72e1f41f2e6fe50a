#pragma once
// The analytics service behind the Analytics facade. A concrete service queues every call it
// receives before its vendor is ready and replays them, in a fixed order, once it is
// (SubmitQueuedObjects): user properties, events, custom keys, log lines, exceptions. The queues
// belong to the process, shared by every instance. Thread-safe.

#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/gamedata/EventParam.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseAnalyticsManager : public Core::Internal::ReflectedObject {
public:
    void Init() { InitInternal(); }
    void SubmitQueuedObjects();
    // Nothing queued (tests run many in one process).
    static void ResetForTests();

    virtual void InitInternal() = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void CrashlyticsLog(const std::string& message) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) = 0;

protected:
    BaseAnalyticsManager() = default;

    void QueueEvent(std::string eventName, std::optional<std::vector<EventParam>> parameters);
    void QueueUserProperty(std::string name, std::string value);
    void QueueCustomKey(std::string key, std::string value);
    void QueueCrashlyticsLog(std::string message);
    void QueueCrashlyticsException(std::exception_ptr exception);

private:
    struct QueuedEvent {
        std::string name;
        std::optional<std::vector<EventParam>> parameters;
    };
    struct Queues {
        std::mutex mutex;
        std::deque<QueuedEvent> events;
        std::deque<std::pair<std::string, std::string>> userProperties;
        std::deque<std::pair<std::string, std::string>> customKeys;
        std::deque<std::string> crashlyticsLogs;
        std::deque<std::exception_ptr> crashlyticsExceptions;
    };
    static Queues& Queued();
};

}  // namespace Velmo::Ostrel::GameData::Internal
