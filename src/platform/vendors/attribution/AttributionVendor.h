#pragma once
// The simulated mobile attribution SDK (role "attribution"). The install's id is stable per data
// folder ("DATA/vendors/attribution_install_id": the install's time in Unix milliseconds, "-" and
// nineteen digits). After each start, on the main thread in the next frame, it calls the receiver
// given to InitSDK (a component that is a Receiver, while it lives) by the outcome:
//   "organic" (the default)  onConversionDataSuccess with {"af_status":"Organic","install_time":...}
//   "non-organic"            the same with "Non-organic", a "media_source", a "campaign",
//                            "af_cpi" "0.35" and a "click_time" before the install
//   "no-conversion"          nothing
//   "conversion-failure"     onConversionDataFail with an error text
// Times are "yyyy-MM-dd HH:mm:ss.fff" in UTC.
//
// The developer key reaches the vendor but never its call log: "init" notes only whether one was
// given. Records: {"call":"set_host","prefix":...,"name":...}, {"call":"set_debug","debug":bool},
// {"call":"init","app_id":...,"key_given":bool}, {"call":"collect_tcf","enabled":bool},
// {"call":"out_of_store","source":...}, {"call":"wait_for_tracking","seconds":...},
// {"call":"install_id","id":...}, {"call":"start"}, {"call":"event","name":...,"values":{...} or
// null}, {"call":"ad_revenue","network":...,"mediation":...,"currency":...,"revenue":...,
// "extras":{...}} and each callback {"call":"callback","name":...,"data":text}.
//
// Thread-safe; callbacks run on the main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class AttributionVendor : public SimulatedVendor {
public:
    // What the SDK calls on its receiver object.
    class Receiver {
    public:
        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

    protected:
        ~Receiver() = default;
    };

    enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax };
    struct AdRevenueData {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
        std::string currencyIso4217Code;
        double eventRevenue = 0;
    };
    // An event's values, in order; a value may be null.
    using EventValues = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // A callback's data as the SDK parses it: text keys to a null, a boolean, a number or a text
    // (a nested array or object as its JSON text), in the text's order.
    using CallbackValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using CallbackDictionary = std::vector<std::pair<std::string, CallbackValue>>;

    static AttributionVendor& Instance();
    // "googleadmob", "ironsource", "applovinmax".
    static const char* MediationNetworkName(MediationNetwork network);
    // A callback's JSON text as a dictionary; empty when it is no JSON object.
    static CallbackDictionary CallbackStringToDictionary(std::string_view json);

    void SetHost(std::string_view prefix, std::string_view name);
    void SetIsDebug(bool debug);
    void InitSDK(std::string_view devKey, std::string_view appId, Ref<Component> receiver);
    void EnableTCFDataCollection(bool collect);
    void SetOutOfStore(std::string_view source);
    void WaitForATTUserAuthorizationWithTimeoutInterval(int seconds);
    std::string GetAppsFlyerId();
    // Throws InvalidOperationException when no engine runs.
    void StartSDK();
    // values: null when the event has none.
    void SendEvent(std::string_view name, const std::optional<EventValues>& values);
    void LogAdRevenue(const AdRevenueData& data, const EventValues& extras);
    // A line of the SDK's debug log (the engine console's information line "AppsFlyer: " + text).
    void AFLog(std::string_view method, std::string_view text);

    // This data folder's install id (made and kept on first use).
    static std::string InstallId();

private:
    AttributionVendor();
    void OnReset() override { _receiver.Reset(); }
    void Deliver(std::string_view callback, const std::string& data);

    Ref<Component> _receiver;
};

}  // namespace Platform::Vendors
