/*
 * Declares the concrete class behind IOstrelAnalytics, so game code can hold the interface and
 * stay apart from the SDK's static calls.
 */
#pragma once
// The analytics adapter: every call goes unchanged to the SDK's analytics facade.

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAnalytics.h"

namespace Kivo::Systems::Ostrel {

// Has no data members, so one instance behaves like another and no set-up call is needed before
// the first event. The unqualified EventParam in the signatures is the alias inherited from the
// interface.
class OstrelAnalytics : public Interfaces::IOstrelAnalytics {
public:
    static const Core::Logging::DomainLogger Logger;

    // With override on each method, a signature changed only in the interface fails to compile
    // here.
    void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) override;
    void LogLevelStartEvent(const std::string& mode, int levelIndex, const std::vector<EventParam>& extraParams) override;
    void LogLevelEndEvent(const std::string& mode, int levelIndex, bool success, float duration,
                          const std::vector<EventParam>& extraParams) override;
    void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value, int finalValue,
                                    const std::string& reason, const std::vector<EventParam>& extraParams) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void CrashlyticsLog(const std::string& message) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(std::exception_ptr exception) override;
};

}  // namespace Kivo::Systems::Ostrel
