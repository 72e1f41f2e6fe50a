/*
 * Connects the game's attribution calls to the SDK behind Vendor(). EarlyInit configures and
 * initializes the SDK, then sets the flag that lets SendEvent pass events on instead of queueing
 * them; Init starts it. Events flow from LogEvent through SendEvent, which samples, converts, logs
 * and sends them, while ad revenue goes straight to the SDK. Conversion data comes in the other
 * way: a key table turns the dictionary into a record and event parameters, and a record that is
 * new is stored, logged and given to the waiting listeners.
 */
#include "sdk/gamedata/data/AppsflyerAttributionManager.h"

#include <algorithm>
#include <array>

#include "platform/app/Application.h"
#include "platform/lang/AsciiText.h"
#include "platform/lang/NumberParse.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/attribution/AttributionVendor.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/data/AppsFlyerHost.h"
#include "sdk/gamedata/data/AppsflyerHostData.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/Serializer.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::LogLevel;
using Core::Store;
using Core::Internal::Tag;
using GameData::ConversionData;
using GameData::EventParam;
using Platform::PlayerPrefs;
using Platform::Vendors::AttributionVendor;

constexpr std::string_view HostKey = "OST_appsflyer_host";
constexpr int TrackingWaitSeconds = 60;

AttributionVendor& Vendor() { return AttributionVendor::Instance(); }

// The default host goes without a prefix.
void SetDefaultHost() { Vendor().SetHost("", AppsflyerHostData::DefaultName); }

// The SDK's keys, the record's fields and the "af_conversion" parameters, in the order they are
// read. "af_cpi" (no text field) counts only as a number.
struct ConversionKey {
    std::string_view sdkKey;
    // Points at the text member of ConversionData to fill; null sends the key down the price
    // branch of SetConversionData.
    std::string ConversionData::*field;
    std::string_view parameter;
};
// A new entry needs the array size raised with it. Raising the size alone would leave an element
// with empty keys and a null field, which would be read as a price.
const std::array<ConversionKey, 10> ConversionKeys{{
    {"campaign", &ConversionData::CampaignName, "campaign"},
    {"af_referrer_uid", &ConversionData::ReferrerID, "referrer_id"},
    {"media_source", &ConversionData::MediaSource, "media_source"},
    {"af_siteid", &ConversionData::SiteId, "site_id"},
    {"retargeting_conversion_type", &ConversionData::RetargetingType, "retargeting_type"},
    {"af_status", &ConversionData::AFStatus, "af_status"},
    {"install_time", &ConversionData::InstallTime, "install_time"},
    {"click_time", &ConversionData::ClickTime, "click_time"},
    {"af_cpi", nullptr, "cpi"},
    {"af_channel", &ConversionData::Channel, "channel"},
}};

// A price as the SDK's texts write it, in the invariant form whatever the device's number format.
std::optional<double> ReadPrice(const std::string& text) {
    return Platform::NumberParse::TryParseDouble(text, Platform::NumberStyles::Float |
                                                           Platform::NumberStyles::AllowThousands);
}

// The value of the key when the map holds one that is not null.
const EventParam::Value* PresentValue(const GameData::Internal::BaseAttributionManager::ConversionDictionary& map,
                                      std::string_view key) {
    const auto found = map.find(key);
    if (found == map.end() || std::holds_alternative<std::monostate>(found->second)) return nullptr;
    return &found->second;
}

// Goes through an EventParam so that record texts get the same invariant formatting as event
// parameters.
std::string TextOf(std::string_view key, const EventParam::Value& value) {
    return EventParam(std::string(key), value).ToInvariantString();
}

// The parameters as the SDK takes them; a repeated key keeps its first value.
AttributionVendor::EventValues ToValues(const std::string& eventName, const std::vector<EventParam>& parameters) {
    AttributionVendor::EventValues values;
    values.reserve(parameters.size());
    for (const EventParam& parameter : parameters) {
        // The pair is the loop's own copy, so its parts can be moved into the list; the move comes
        // last because the repeat check and the warning still read the key.
        auto [key, value] = parameter.ToAppsflyerParameter();
        const bool repeated = std::any_of(values.begin(), values.end(), [&](const auto& kept) { return kept.first == key; });
        if (repeated) {
            Log::Warning(Tag::DATA, "The af event " + eventName + " repeats its parameter " + key +
                                        "; the first value is sent");
            continue;
        }
        values.emplace_back(std::move(key), std::move(value));
    }
    return values;
}

// Writes the values as one object for the log line only; the SDK gets the list itself. A value
// that is absent is written as null.
std::string ValuesText(const AttributionVendor::EventValues& values) {
    Tools::Serializer serializer(Tools::BindingFlags::All);
    serializer.BeginObject();
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) serializer.Separator();
        first = false;
        serializer.Key(key);
        if (value)
            serializer.WriteText(*value);
        else
            serializer.WriteNull();
    }
    serializer.EndObject();
    return serializer.Take();
}

AttributionVendor::MediationNetwork NetworkOf(Monetization::Mediations mediation) {
    switch (mediation) {
        case Monetization::Mediations::Admob: return AttributionVendor::MediationNetwork::GoogleAdMob;
        case Monetization::Mediations::LevelPlay: return AttributionVendor::MediationNetwork::IronSource;
        // Any mediation without a case of its own is reported as ApplovinMax, so a new one needs a
        // case here.
        default: return AttributionVendor::MediationNetwork::ApplovinMax;
    }
}
}  // namespace

std::string_view AppsflyerAttributionManager::VendorType() {
    // Static so that the returned view points at text that lives as long as the program.
    static const std::string name = Core::Internal::TypeRegistry::QualifiedName(VendorTypeName, VendorModule);
    return name;
}

std::string_view AppsflyerAttributionManager::AdapterType() {
    static const std::string name =
        Core::Internal::TypeRegistry::QualifiedName(Platform::FullTypeName<AppsflyerAttributionManager>(), Module);
    return name;
}

const Tools::Internal::Listener<bool>& AppsflyerAttributionManager::HostFetchListener() {
    // One static listener is handed out, so every caller gets the same object. A failed fetch
    // leaves the host as it is.
    static const Tools::Internal::Listener<bool> listener("OnFetchCompleted", +[](bool success) {
        if (success) CheckHostData();
    });
    return listener;
}

void AppsflyerAttributionManager::CheckHostData() {
    try {
        const auto host = GameData::RemoteConfigManager::GetJsonClass<AppsflyerHostData>(HostKey, AppsflyerHostData{});
        // Either part alone is enough to set the host, the other being passed empty; with both
        // empty the current host stays.
        if (!host.Name.empty() || !host.Prefix.empty()) Vendor().SetHost(host.Prefix, host.Name);
    } catch (...) {
        SetDefaultHost();
    }
}

// The order matters: the host, the callback receiver and the debug mode are set before InitSDK,
// which is given the receiver, and the queue is replayed only after the initialized flag is set.
void AppsflyerAttributionManager::EarlyInit() {
    // Remote values fetched by another app version are not used; the default host then serves
    // until a fetch succeeds.
    if (GameData::RemoteConfigManager::LastSuccessfulFetchVersion() == Platform::Application::Version())
        CheckHostData();
    else
        SetDefaultHost();
    GameData::RemoteConfigManager::AddFetchListener(HostFetchListener());

    Platform::GameObject* receiver = Platform::GameObject::Create(Platform::FullTypeName<AppsFlyerHost>());
    AppsFlyerHost* host = receiver->AddComponent<AppsFlyerHost>();
    // Without this the receiver would go with its scene, and callbacks arriving after a scene
    // change would have no object to reach.
    Platform::DontDestroyOnLoad(receiver);

    Vendor().SetIsDebug(Admin::SuperUser::IsActive());
    const Core::OstrelData& data = Core::OstrelData::Instance();
    Vendor().InitSDK(data.AppsflyerDevKey, data.AppleAppId, Platform::Ref<Platform::Component>(host));
    Vendor().EnableTCFDataCollection(true);
    // Must come before SubmitQueuedObjects, because SendEvent puts events in the queue while this
    // is false.
    _isInitializedInternal = true;

    const Store store = Core::ResourceData::GetStore();
    if (store != Store::Arcade && store != Store::AppStore && store != Store::PlayStore)
        Vendor().SetOutOfStore(Platform::AsciiText::ToLower(Core::StoreName(store)));
    Vendor().WaitForATTUserAuthorizationWithTimeoutInterval(TrackingWaitSeconds);

    const std::string id = GetInstallID();
    // The mark is written only together with a non-empty id, so a start at which the SDK has no id
    // yet leaves the event to a later start.
    if (!id.empty() && !PlayerPrefs::HasKey(OST_APPSFLYER_ID_SET)) {
        GameData::Analytics::LogEvent("af_id_set", {EventParam("id", id)});
        PlayerPrefs::SetInt(OST_APPSFLYER_ID_SET, 1);
    }
    SubmitQueuedObjects();
    GameData::Analytics::SetUserProperty("af_id", id);
}

void AppsflyerAttributionManager::Init() { Vendor().StartSDK(); }

std::string AppsflyerAttributionManager::GetInstallID() { return Vendor().GetAppsFlyerId(); }

void AppsflyerAttributionManager::LogEvent(const std::string& eventName) { SendEvent(eventName, nullptr); }

void AppsflyerAttributionManager::LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
    SendEvent(eventName, &parameters);
}

void AppsflyerAttributionManager::SendEvent(const std::string& eventName, const std::vector<EventParam>* parameters) {
    if (!_isInitializedInternal) {
        // The parameters are copied because the pointer refers to the caller's list, which may be
        // gone at replay. Null stays apart from an empty list: the first is a name-only event, the
        // second is sent with an empty set of values.
        _EventQueue.emplace_back(eventName, parameters ? std::optional(*parameters) : std::nullopt);
        return;
    }
    // Sampling is done when an event is about to be sent, not when it is queued. It comes before
    // the conversion, so a skipped event gives no warning about repeated parameters.
    if (!GameData::Internal::EventRate::CheckAppsflyerEvent(eventName)) {
        if (Log::CompareLevel(LogLevel::Info))
            Log::InfoSilent(Tag::DATA, "Skipped logging af event " + eventName + " because of log rate cap.");
        return;
    }
    std::optional<AttributionVendor::EventValues> values;
    if (parameters) values = ToValues(eventName, *parameters);
    if (Log::CompareLevel(LogLevel::Info)) {
        if (values)
            Log::Any(Tag::DATA, "AF event is logged: " + eventName + " (" + ValuesText(*values) + ")");
        else
            Log::Any(Tag::IAP, "AF event is logged: " + eventName);
    }
    // Comes after the log, so a development build still shows what would have been sent.
    if (Core::Internal::Initializer::IsDebug()) return;
    Vendor().SendEvent(eventName, values);
}

void AppsflyerAttributionManager::LogPurchaseEvent(const std::string& transactionId, const std::string& name,
                                                   float revenue, const std::string& currency) {
    // The transaction id serves as both receipt and order id. Since this goes through LogEvent, a
    // purchase is queued and sampled like other events.
    LogEvent("af_purchase", {EventParam("af_revenue", revenue), EventParam("af_currency", currency),
                             EventParam("af_content_id", name), EventParam("af_quantity", 1),
                             EventParam("af_receipt_id", transactionId), EventParam("af_order_id", transactionId)});
}

void AppsflyerAttributionManager::LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation,
                                               double revenue, const std::string& currency,
                                               const ExtraParams& extraParams) {
    AttributionVendor::EventValues extras;
    extras.reserve(extraParams.size());
    // Extras are passed on as they come, without the repeated-key check that ToValues makes.
    for (const auto& [key, value] : extraParams) extras.emplace_back(key, value);
    Vendor().LogAdRevenue({adNetwork, NetworkOf(mediation), currency, revenue}, extras);
}

// Null does nothing. Otherwise the table is walked in its own order, so the parameters come out in
// that order however the dictionary is arranged, and dictionary keys outside the table are
// ignored.
void AppsflyerAttributionManager::SetConversionData(const ConversionDictionary* conversionDict) {
    if (!conversionDict) return;
    GameData::ConversionData record;
    std::vector<EventParam> parameters;
    for (const ConversionKey& key : ConversionKeys) {
        const EventParam::Value* value = PresentValue(*conversionDict, key.sdkKey);
        if (!value) continue;
        const std::string text = TextOf(key.sdkKey, *value);
        if (key.field) {
            // The record keeps the text, while the event parameter keeps the value in its original
            // type.
            record.*key.field = text;
            // The price is parsed from text whatever type it came in, and goes out as a number.
            // "1.25" sets CPI to 1.25 and adds "cpi" 1.25; a text that is not a number leaves both
            // out.
            parameters.emplace_back(std::string(key.parameter), *value);
        } else if (const std::optional<double> price = ReadPrice(text)) {
            record.CPI = *price;
            parameters.emplace_back(std::string(key.parameter), *price);
        }
    }
    // Placed before the checks below, so the property is set on each call that brings a campaign,
    // even when the record is already known.
    if (const EventParam::Value* campaign = PresentValue(*conversionDict, "campaign"))
        GameData::Analytics::SetUserProperty("campaign_name", TextOf("campaign", *campaign));
    // With no usable key there is nothing to record, and the stored data and the waiting listeners
    // stay untouched.
    if (parameters.empty()) return;
    const std::string json = Tools::OstrelJson::Serialize(record);
    // Records are compared as serialized text, so a change in how ConversionData is serialized
    // makes the same data count as new once.
    if (json == GetConversionData()) return;
    // Filled before the listeners run, since they are given a reference to this member.
    _ConversionData = record;
    SetConversionData(json);
    GameData::Analytics::LogEvent("af_conversion", parameters);
    // The list is copied and cleared before anyone is called, so a listener that is added during
    // the calls waits for the next new record instead of being cleared with the others.
    const Tools::Internal::ListenerList<const GameData::ConversionData&> listeners = _OnConversionDataReceived;
    _OnConversionDataReceived.Clear();
    Tools::Internal::ListenerControlExtensions::SafeInvoke(listeners, *_ConversionData);
}

}  // namespace Velmo::Ostrel::Data
