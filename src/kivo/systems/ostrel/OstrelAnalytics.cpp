/*
 * Passes game analytics calls straight on to the static functions of the SDK's Analytics class.
 * Each method makes one call with its arguments in the order it received them, then returns.
 * Nothing is checked, stored or caught here, so whatever the SDK throws reaches the caller.
 */
#include "kivo/systems/ostrel/OstrelAnalytics.h"

#include "sdk/gamedata/Analytics.h"

namespace Kivo::Systems::Ostrel {

using Velmo::Ostrel::GameData::Analytics;

const Core::Logging::DomainLogger OstrelAnalytics::Logger("OstrelAnalytics", {1, 0.29f, 0.78f, 1});

void OstrelAnalytics::LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
    Analytics::LogEvent(eventName, parameters);
}

// The parameter lists need no conversion, because EventParam in the interface is an alias of the
// SDK's own type.
void OstrelAnalytics::LogLevelStartEvent(const std::string& mode, int levelIndex,
                                         const std::vector<EventParam>& extraParams) {
    Analytics::LogLevelStartEvent(mode, levelIndex, extraParams);
}

void OstrelAnalytics::LogLevelEndEvent(const std::string& mode, int levelIndex, bool success, float duration,
                                       const std::vector<EventParam>& extraParams) {
    Analytics::LogLevelEndEvent(mode, levelIndex, success, duration, extraParams);
}

// value and finalValue are neighbouring ints, so swapping them would still compile; keep their
// order the same here, in the interface and in the SDK call.
void OstrelAnalytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                                 int finalValue, const std::string& reason,
                                                 const std::vector<EventParam>& extraParams) {
    Analytics::LogGameCurrencyChangeEvent(screen, currency, value, finalValue, reason, extraParams);
}

void OstrelAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    Analytics::SetUserProperty(key, value);
}

void OstrelAnalytics::CrashlyticsLog(const std::string& message) { Analytics::CrashlyticsLog(message); }

void OstrelAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    Analytics::SetCustomKey(key, value);
}

// Copying an exception_ptr copies a handle, so the SDK gets the same exception object that the
// caller holds.
void OstrelAnalytics::LogException(std::exception_ptr exception) { Analytics::LogException(exception); }

}  // namespace Kivo::Systems::Ostrel
