#pragma once
// The attribution service over the attribution SDK (the simulated "attribution" vendor here).
// EarlyInit sets the SDK's server host (the remote one of "OST_appsflyer_host" once the last
// successful fetch was of this app version, and again at each successful fetch), makes the
// receiver of its callbacks (AppsFlyerHost), sets debug mode in admin mode, initializes it with the
// developer key and the app id, collects the IAB consent string, names the out-of-store source of
// stores other than Arcade, AppStore and PlayStore, waits at most 60 s for the tracking answer,
// sends "af_id_set" once per install, replays the queued events and sets the user property "af_id"
// at every start. Init starts the SDK.
//
// Events before EarlyInit are queued; then each is sampled ("OST_af_event_sample_rate"), its
// parameters become texts (a repeated key keeps its first value, with a warning), and it is sent
// unless this is a development build, which only logs. Conversion data is read by the key table
// into a ConversionData; "campaign" also sets the user property "campaign_name"; a record equal to
// the stored one is dropped, a new one stored, sent as "af_conversion" and handed to the conversion
// listeners once.

#include <string_view>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/internal/BaseAttributionManager.h"

namespace Velmo::Ostrel::Data {

class AppsflyerAttributionManager : public GameData::Internal::BaseAttributionManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    static constexpr std::string_view OST_APPSFLYER_ID_SET = "OST.Appsflyer.IdSet";
    // The SDK's main type: the simulated attribution vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "AppsFlyerSDK.AppsFlyer";
    static constexpr std::string_view VendorModule = "AppsFlyer";
    static std::string_view VendorType();
    static std::string_view AdapterType();

    using BaseAttributionManager::LogEvent;
    using BaseAttributionManager::SetConversionData;

    void EarlyInit() override;
    void Init() override;
    std::string GetInstallID() override;
    void SetConversionData(const ConversionDictionary* conversionDict) override;
    // "af_purchase": "af_revenue", "af_currency", "af_content_id", "af_quantity" 1, "af_receipt_id",
    // "af_order_id".
    void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                          const std::string& currency) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<GameData::EventParam>& parameters) override;
    // Straight to the SDK: no queue, sampling or debug check.
    void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                      const std::string& currency, const ExtraParams& extraParams) override;

    // The remote host when it names one; the default host when it cannot be read.
    static void CheckHostData();
    // The fetch listener EarlyInit adds: the remote host again at each successful fetch.
    static const Tools::Internal::Listener<bool>& HostFetchListener();

private:
    // parameters is null for a name-only event.
    void SendEvent(const std::string& eventName, const std::vector<GameData::EventParam>* parameters);
};

}  // namespace Velmo::Ostrel::Data
