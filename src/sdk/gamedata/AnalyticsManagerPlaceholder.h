#pragma once
// The analytics service when the vendor's SDK or its adapter is not in the build: every call only
// writes an information line under "DATA" (an exception: the logger's exception line under "EXEC").

#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData {

class AnalyticsManagerPlaceholder : public Internal::BaseAnalyticsManager {
public:
    using BaseAnalyticsManager::LogEvent;
    using BaseAnalyticsManager::SetCustomKey;
    using BaseAnalyticsManager::SetUserProperty;

    void InitInternal() override { _isInitializedInternal = true; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(std::exception_ptr exception) override;
    void CrashlyticsLog(const std::string& message) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) override;
    std::string GetServiceLog() override { return "AnalyticsPlaceholder"; }
    std::string GetAppId() override { return {}; }
    void LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                     const std::string& localCurrency, float usdRevenue, std::int32_t purchaseCount) override;
    void LogAdImpressionEvent(const std::string& platform, const std::string& source, const std::string& adUnitName,
                              const std::string& format, std::optional<double> value,
                              const std::string& currency) override;
};

}  // namespace Velmo::Ostrel::GameData
