#pragma once
// The SDK's analytics entry point: every call goes to one analytics service, made on first use and
// kept for the process: the vendor adapter (Data::FirebaseAnalyticsManager over the analytics
// vendor's SDK) when both are in the build, else AnalyticsManagerPlaceholder. Before the vendor is
// ready the service queues the calls and replays them once it is.
//
// Built so far: the calls the SDK's core makes (start-up, events, exceptions, user properties,
// crash-reporter keys and log lines); user-property settings, sampling and the event vocabulary
// come with the analytics service. Main thread (a failure reported from a worker is queued safely).

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData {

class Analytics {
public:
    Analytics() = delete;

    // Throws NullReferenceException when what the build gives is no analytics service.
    static Internal::BaseAnalyticsManager& Instance();
    // The service chosen anew at the next use and nothing queued (tests run many in one process).
    static void ResetForTests();

    // The early start-up step.
    static void Init();
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters);
    // Reports a caught exception as a non-fatal error.
    static void LogException(std::exception_ptr exception);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserProperty(const std::string& name, std::int64_t value);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void CrashlyticsLog(const std::string& message);
    // Replays what was queued before the vendor was ready (its start-up calls it).
    static void SubmitQueuedObjects();

    // The SDK's events: "level_start" ("mode", "id", extras), "level_advanced" ("mode", "id",
    // "status" 1 or -1, "dur", extras), "game_currency_change" ("screen", "cur", "value", "final",
    // "reason", extras), "user_id_set" ("id", "source") and "user_id_attempt" ("result", the
    // integer status code, and "type"). The extras follow in their order.
    static void LogLevelStartEvent(const std::string& mode, int levelId, const std::vector<EventParam>& extraParams);
    static void LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                                 const std::vector<EventParam>& extraParams);
    static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                           int finalValue, const std::string& reason,
                                           const std::vector<EventParam>& extraParams);
    static void LogUserIdSetEvent(const std::string& id, const std::string& source);
    static void LogUserIdAttemptEvent(int status, const std::string& type);
};

}  // namespace Velmo::Ostrel::GameData
