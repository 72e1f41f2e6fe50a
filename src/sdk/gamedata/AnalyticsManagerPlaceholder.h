#pragma once
// The analytics service when the vendor's SDK or its adapter is not in the build: every call only
// writes an information line under "DATA" (an exception: the logger's exception line under "EXEC").

#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData {

class AnalyticsManagerPlaceholder : public Internal::BaseAnalyticsManager {
public:
    void InitInternal() override { _isInitializedInternal = true; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(std::exception_ptr exception) override;
    void CrashlyticsLog(const std::string& message) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) override;

    bool IsInitialized() const { return _isInitializedInternal; }

private:
    bool _isInitializedInternal = false;
};

}  // namespace Velmo::Ostrel::GameData
