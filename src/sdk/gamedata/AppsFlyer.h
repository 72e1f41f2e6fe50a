#pragma once
// The attribution facade: the install, events, purchases and ad revenue go to one attribution
// service, made on first use and kept for the process: the adapter over the attribution SDK
// (Data::AppsflyerAttributionManager) when both are in the build, else
// Data::AttributionManagerPlaceholder. The late start-up phase runs EarlyInit, the post-consent
// phase Init. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/gamedata/ConversionData.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/internal/BaseAttributionManager.h"

namespace Velmo::Ostrel::GameData {

class AppsFlyer {
public:
    using Service = Internal::BaseAttributionManager;

    static constexpr std::string_view OST_CONVERSION_DATA = Service::OST_CONVERSION_DATA;

    AppsFlyer() = delete;

    // Throws NullReferenceException when what the build gives is no attribution service.
    static Service& Instance();

    static void EarlyInit() { Instance().EarlyInit(); }
    static void Init() { Instance().Init(); }
    static std::string GetInstallID() { return Instance().GetInstallID(); }
    static void SetConversionData(const Service::ConversionDictionary* conversionDict) {
        Instance().SetConversionData(conversionDict);
    }
    static void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                                 const std::string& currency) {
        Instance().LogPurchaseEvent(transactionId, name, revenue, currency);
    }
    static void LogEvent(const std::string& eventName) { Instance().LogEvent(eventName); }
    static void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
        Instance().LogEvent(eventName, parameters);
    }
    static void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                             const std::string& currency, const Service::ExtraParams& extraParams) {
        Instance().LogAdRevenue(adNetwork, mediation, revenue, currency, extraParams);
    }

    static void AddConversionListener(const Service::ConversionListener& listener) {
        Service::AddConversionDataListener(listener);
    }
    static void RemoveConversionListener(const Service::ConversionListener& listener) {
        Service::RemoveConversionListener(listener);
    }
    // The install's conversion record (see BaseAttributionManager::ConversionRecord).
    static const GameData::ConversionData& ConversionRecord() { return Service::ConversionRecord(); }
    // "OST.Appsflyer.Conversion" directly.
    static void SetConversionData(const std::string& json) { Service::SetConversionData(json); }
    static std::string GetConversionData() { return Service::GetConversionData(); }
    static bool HasConversionData() { return Service::HasConversionData(); }

    // Drops the service and the shared state (tests that share one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::GameData
