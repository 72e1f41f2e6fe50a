/*
 * Passes analytics and crash-reporting calls to one vendor singleton, with Initialized() as the
 * gate that decides between a queue in the base class and the vendor. Both LogEvent overloads meet
 * in SendEvent, which samples, logs, converts, sends and then tells listeners, in that order.
 * LogIAPEvent, LogAdImpressionEvent and the change report of SetUserProperty go through LogEvent
 * too, so they are sampled like other events. SetUserProperty stores the values that SendEvent
 * later attaches to events.
 */
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

#include <optional>
#include <typeinfo>

#include "platform/object/TypeName.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/data/FirebaseSDK.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/Serializer.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::LogLevel;
using Core::Internal::Tag;
using GameData::EventParam;
using GameData::Internal::EventRate;
using Platform::Vendors::AnalyticsVendor;

AnalyticsVendor& Vendor() { return AnalyticsVendor::Instance(); }

// A parameter as the vendor takes it; none for a parameter without a value.
std::optional<AnalyticsVendor::Parameter> ToFirebaseParameter(const EventParam& parameter) {
    using Parameter = AnalyticsVendor::Parameter;
    // The order of the branches matters: std::is_integral_v is true for bool as well, so bool is
    // tested first and true goes out as the text "true", not as 1. An integer 3 becomes a 64-bit 3
    // and a float 2.5 becomes a double 2.5. Types that match no earlier branch are serialized to
    // text.
    return std::visit(
        [&](const auto& value) -> std::optional<Parameter> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>)
                return Parameter{parameter.Key(), value ? "true" : "false"};
            else if constexpr (std::is_integral_v<T>)
                return Parameter{parameter.Key(), static_cast<std::int64_t>(value)};
            else if constexpr (std::is_floating_point_v<T>)
                return Parameter{parameter.Key(), static_cast<double>(value)};
            else if constexpr (std::is_same_v<T, std::string>)
                return Parameter{parameter.Key(), value};
            else
                return Parameter{parameter.Key(), Tools::Serializer(Tools::BindingFlags::All).Execute(value)};
        },
        parameter.GetValue());
}

// The parameters handed to the vendor, in a list kept between events so that sending allocates
// only what a parameter's text needs. Nothing the vendor calls comes back into an event.
std::vector<AnalyticsVendor::Parameter>& VendorParameters() {
    static std::vector<AnalyticsVendor::Parameter> parameters;
    // Clearing empties the list but keeps its capacity. The reference is shared, so a caller must
    // be done with it before the next call.
    parameters.clear();
    return parameters;
}

const std::vector<EventParam>& NoParameters() {
    static const std::vector<EventParam> none;
    return none;
}

// Events before the vendor is ready.
void QueuedWarning(const std::string& eventName) {
    if (Log::CompareLevel(LogLevel::Warning))
        Log::Warning(Tag::DATA, "Firebase not initialized, queued event: " + eventName);
}

void LoggedLine(const std::string& eventName, const std::vector<EventParam>& shown) {
    Log::Info(Tag::DATA, "Event is logged: " + eventName + " (" + EventParam::ToJson(shown) + ")");
}
}  // namespace

std::string_view FirebaseAnalyticsManager::VendorType() {
    static const std::string name = Core::Internal::TypeRegistry::QualifiedName(VendorTypeName, VendorModule);
    return name;
}

std::string_view FirebaseAnalyticsManager::AdapterType() {
    static const std::string name =
        Core::Internal::TypeRegistry::QualifiedName(Platform::FullTypeName<FirebaseAnalyticsManager>(), Module);
    return name;
}

bool FirebaseAnalyticsManager::Initialized() { return FirebaseSDK::InitializationStatus() == true; }

void FirebaseAnalyticsManager::InitInternal() { FirebaseSDK::Init(); }

void FirebaseAnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (!Initialized()) {
        _QueuedUserProperties.emplace_back(name, value);
        return;
    }
    const GameData::Internal::UserPropertyConfig* config = FindUserPropertyConfig(name);
    // An unconfigured name and an empty value take the same path. The store is written only when
    // Remove took something out, but the vendor is told to clear the property either way.
    if (!config || value.empty()) {
        if (_UserPropertyDict.Remove(name)) SaveUserProperties(_UserPropertyDict);
        Vendor().SetUserProperty(name, std::nullopt);
        Log::WarningSilent(Tag::DATA, name + " is a null user property");
        return;
    }
    const std::string* previous = GetUserProperty(name);
    // The earlier value must be read and reported before Set replaces it. With change logging on,
    // "level" going from "3" to "4" sends UP_changed_level with value "4" and old "3"; setting "4"
    // again sends nothing. On a first value, old has no value and ToFirebaseParameter leaves it
    // out.
    if (config->logChanges && (!previous || *previous != value)) {
        LogEvent("UP_changed_" + name,
                 {EventParam("value", value), EventParam("old", previous ? EventParam::Value(*previous) : EventParam::Value())});
    }
    _UserPropertyDict.Set(name, Tools::JsonObject(value));
    SaveUserProperties(_UserPropertyDict);
    // Listeners run once the new value is stored, and also for a property that is not passed to
    // the vendor.
    Tools::Internal::ListenerControlExtensions::SafeInvoke(OnUserPropertyChanged, name);
    if (config->isProperty) {
        Vendor().SetUserProperty(name, value);
        if (Log::CompareLevel(LogLevel::Info)) Log::Info(Tag::DATA, "Setting user property " + name + ": " + value);
    }
}

void FirebaseAnalyticsManager::SetUserId(const std::string& userId) {
    if (!Initialized()) {
        // Only the last id given before start-up is kept, unlike the queues of the other calls,
        // since a later id replaces an earlier one.
        _UserId = userId;
        return;
    }
    // An empty id is refused with a warning, and the vendor is not called.
    if (userId.empty()) {
        Log::Warning(Tag::DATA, "User ID is null");
        return;
    }
    Vendor().SetUserId(userId);
    if (Log::CompareLevel(LogLevel::Info))
        Log::Info(Tag::DATA, "Setting crashlytics/firebase user id: " + Core::Internal::MaskedText(userId));
}

void FirebaseAnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (!Initialized()) {
        _QueuedCustomKeys.emplace_back(key, value);
        return;
    }
    Vendor().SetCustomKey(key, value);
}

void FirebaseAnalyticsManager::LogException(std::exception_ptr exception) {
    if (!Initialized()) {
        _QueuedCrashlyticsExceptions.push_back(exception);
        return;
    }
    try {
        // Rethrowing is the way to reach the type and text behind an exception_ptr. A null pointer
        // throws nothing, so the vendor records nothing, but the log call below is still made.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Vendor().RecordException(Platform::RuntimeFullTypeName(typeid(e)), e.what());
    } catch (...) {
        Vendor().RecordException("unknown", "");
    }
    Log::Exception(Tag::EXECUTION, exception);
}

void FirebaseAnalyticsManager::CrashlyticsLog(const std::string& message) {
    if (!Initialized()) {
        _QueuedCrashlyticsLogs.push_back(message);
        return;
    }
    Vendor().Log(message);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!Initialized()) {
        QueuedWarning(eventName);
        // std::nullopt marks an event without a parameter list, which stays distinct from one
        // queued with an empty list.
        _QueuedEvents.emplace_back(eventName, std::nullopt);
        return;
    }
    SendEvent(eventName, nullptr);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
    if (!Initialized()) {
        QueuedWarning(eventName);
        _QueuedEvents.emplace_back(eventName, parameters);
        return;
    }
    SendEvent(eventName, &parameters);
}

void FirebaseAnalyticsManager::SendEvent(const std::string& eventName, const std::vector<EventParam>* parameters) {
    // Sampling comes first, so a capped event is neither converted nor sent, and its listeners are
    // not called.
    if (!EventRate::CheckFirebaseEvent(eventName, parameters)) {
        if (Log::CompareLevel(LogLevel::Info))
            Log::InfoSilent(Tag::DATA, "Skipped logging event " + eventName + " because of log rate cap.");
        return;
    }
    const AttachedProperties* attached = GetAttachedUserProperties(eventName);
    if (Log::CompareLevel(LogLevel::Info)) {
        if (attached) {
            // Works on a copy so that the attached values reach the log line without changing the
            // caller's list, which the listeners receive later.
            std::vector<EventParam> shown = parameters ? *parameters : std::vector<EventParam>();
            for (const AttachedProperty& property : *attached)
                if (const std::string* value = GetUserProperty(property.name)) shown.emplace_back(property.parameter, *value);
            LoggedLine(eventName, shown);
        } else if (parameters) {
            LoggedLine(eventName, *parameters);
        } else {
            Log::Info(Tag::DATA, "Event is logged: " + eventName);
        }
    }
    // Placed after the log lines and before the send, since a development build needs the first
    // and must skip the rest.
    if (Core::Internal::Initializer::IsDebug()) return;

    std::vector<AnalyticsVendor::Parameter>& converted = VendorParameters();
    if (parameters)
        for (const EventParam& parameter : *parameters)
            if (std::optional<AnalyticsVendor::Parameter> vendorParameter = ToFirebaseParameter(parameter))
                converted.push_back(std::move(*vendorParameter));
    if (attached)
        for (const AttachedProperty& property : *attached)
            if (const std::string* value = GetUserProperty(property.name))
                converted.push_back({property.parameter, *value});
    // A null list and an empty one differ: with nothing attached, null uses the name-only overload
    // and an empty list passes zero parameters.
    if (!parameters && !attached)
        Vendor().LogEvent(eventName);
    else
        Vendor().LogEvent(eventName, converted);

    if (const auto* listeners = EventSentListeners(eventName)) {
        // Listeners get the caller's own values, before conversion, and an empty list for a
        // name-only event.
        const std::vector<EventParam>& sent = parameters ? *parameters : NoParameters();
        const auto invocation = listeners->Invocation();
        for (const EventSentListener& listener : *invocation) listener(sent);
    }
}

std::string FirebaseAnalyticsManager::GetServiceLog() {
    return std::string("Firebase Analytics initialized: ") + (Initialized() ? "True" : "False");
}

std::string FirebaseAnalyticsManager::GetAppId() { return Core::OstrelData::GetFirebaseAppId(); }

void FirebaseAnalyticsManager::LogIAPEvent(const std::string& transactionId, const std::string& name,
                                           float localRevenue, const std::string& localCurrency, float usdRevenue,
                                           std::int32_t purchaseCount) {
    // Two amounts travel side by side: "value" is the one counted in "currency", while "usd"
    // stands on its own.
    LogEvent("IAP", {EventParam("name", name), EventParam("usd", usdRevenue), EventParam("value", localRevenue),
                     EventParam("currency", localCurrency), EventParam("transaction_id", transactionId),
                     EventParam("store", Core::StoreName(Core::ResourceData::GetStore())),
                     EventParam("count", purchaseCount)});
}

void FirebaseAnalyticsManager::LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                                    const std::string& adUnitName, const std::string& format,
                                                    std::optional<double> value, const std::string& currency) {
    // An absent value becomes a parameter without a value, which the conversion leaves out, while
    // a value of 0 is still sent as 0.
    LogEvent("ad_impression",
             {EventParam("ad_platform", platform), EventParam("ad_source", source),
              EventParam("ad_unit_name", adUnitName), EventParam("ad_format", format),
              EventParam("value", value ? EventParam::Value(*value) : EventParam::Value()),
              EventParam("currency", currency)});
}

}  // namespace Velmo::Ostrel::Data
