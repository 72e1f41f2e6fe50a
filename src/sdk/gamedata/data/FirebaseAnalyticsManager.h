#pragma once
// The analytics service over the analytics and crash-reporting vendor's SDK (the simulated
// "analytics" vendor here). Until the vendor's start-up succeeds (FirebaseSDK) every call is
// queued, an event with a warning line; once it is ready, calls go to the vendor.
//
// A user property needs its remote setting ("OST_user_property_configs"): without one, or with an
// empty value, it is cleared at the vendor and forgotten. With one, a change is sent as
// "UP_changed_" + name when the setting logs changes, the value is kept (and stored) for the
// events it rides along with, the change listeners hear it (also when it did not change), and it
// reaches the vendor as a user property when the setting says so.
//
// An event is sampled (EventRate), its parameters converted for the vendor (none left out,
// integers as 64-bit integers, reals as doubles, text as text, booleans and structured values as
// their text), the attached properties that have a value appended as "UP_" + name, and sent; then
// the listeners of its name hear the caller's parameters. A development build writes its events to
// the log only: it sends none and calls no listeners.

#include <string_view>

#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::Data {

class FirebaseAnalyticsManager : public GameData::Internal::BaseAnalyticsManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    // The vendor SDK's entry type: the simulated analytics vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "Firebase.Analytics.FirebaseAnalytics";
    static constexpr std::string_view VendorModule = "Firebase.Analytics";
    // The vendor SDK's entry type, and this adapter, by the names the facade looks them up with.
    static std::string_view VendorType();
    static std::string_view AdapterType();

    static bool Initialized();

    using BaseAnalyticsManager::LogEvent;
    using BaseAnalyticsManager::SetCustomKey;
    using BaseAnalyticsManager::SetUserProperty;

    void InitInternal() override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(std::exception_ptr exception) override;
    void CrashlyticsLog(const std::string& message) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<GameData::EventParam>& parameters) override;
    std::string GetServiceLog() override;
    std::string GetAppId() override;
    // "IAP": "name", "usd", "value", "currency", "transaction_id", "store", "count".
    void LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                     const std::string& localCurrency, float usdRevenue, std::int32_t purchaseCount) override;
    // "ad_impression": "ad_platform", "ad_source", "ad_unit_name", "ad_format", "value" (when
    // given), "currency".
    void LogAdImpressionEvent(const std::string& platform, const std::string& source, const std::string& adUnitName,
                              const std::string& format, std::optional<double> value,
                              const std::string& currency) override;

private:
    // The ready pipeline of both LogEvent slots; parameters is null for a name-only event.
    void SendEvent(const std::string& eventName, const std::vector<GameData::EventParam>* parameters);
};

}  // namespace Velmo::Ostrel::Data
