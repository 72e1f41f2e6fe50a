/*
 * Defines the abstract set of analytics calls that game code uses, covering events, user
 * properties and crash reports. No method returns a value, so a caller learns nothing about
 * delivery.
 */
#pragma once
// The game's analytics adapter to the SDK.

#include <exception>
#include <string>
#include <vector>

#include "sdk/gamedata/EventParam.h"

namespace Kivo::Systems::Ostrel::Interfaces {

class IOstrelAnalytics {
public:
    using EventParam = Velmo::Ostrel::GameData::EventParam;

    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IOstrelAnalytics() = default;

    // The list is a required argument; a caller without parameters passes an empty vector.
    virtual void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) = 0;
    virtual void LogLevelStartEvent(const std::string& mode, int levelIndex,
                                    const std::vector<EventParam>& extraParams) = 0;
    virtual void LogLevelEndEvent(const std::string& mode, int levelIndex, bool success, float duration,
                                  const std::vector<EventParam>& extraParams) = 0;
    virtual void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                            int finalValue, const std::string& reason,
                                            const std::vector<EventParam>& extraParams) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void CrashlyticsLog(const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // An exception_ptr can carry whatever was thrown, not just std::exception types, and keeps it
    // alive while held.
    virtual void LogException(std::exception_ptr exception) = 0;
};

}  // namespace Kivo::Systems::Ostrel::Interfaces
