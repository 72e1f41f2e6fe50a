#pragma once
// The attribution service when the attribution SDK or its adapter is not in the build: it starts
// nothing, has no install id, queues and sends nothing (information lines under "DATA"), and
// forgets the cached conversion record when given conversion data.

#include "sdk/gamedata/internal/BaseAttributionManager.h"

namespace Velmo::Ostrel::Data {

class AttributionManagerPlaceholder : public GameData::Internal::BaseAttributionManager {
public:
    using BaseAttributionManager::LogEvent;
    using BaseAttributionManager::SetConversionData;

    void EarlyInit() override {}
    void Init() override {}
    std::string GetInstallID() override { return {}; }
    void SetConversionData(const ConversionDictionary* conversionDict) override;
    void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                          const std::string& currency) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<GameData::EventParam>& parameters) override;
    void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                      const std::string& currency, const ExtraParams& extraParams) override;
};

}  // namespace Velmo::Ostrel::Data
