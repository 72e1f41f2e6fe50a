#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <typeinfo>

#include "platform/object/TypeName.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/data/FirebaseSDK.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::Internal::Tag;
using GameData::EventParam;
using Platform::Vendors::AnalyticsVendor;

AnalyticsVendor& Vendor() { return AnalyticsVendor::Instance(); }

// A parameter as the vendor takes it; none for a parameter without a value.
std::optional<AnalyticsVendor::Parameter> ToFirebaseParameter(const EventParam& parameter) {
    using Parameter = AnalyticsVendor::Parameter;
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
            else
                return Parameter{parameter.Key(), value};
        },
        parameter.GetValue());
}

// The parameters as the log line shows them: [{"key":...,"value":...}, ...].
std::string ParametersText(const std::vector<EventParam>& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventParam& parameter : parameters) {
        nlohmann::ordered_json item{{"key", parameter.Key()}};
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    item["value"] = nullptr;
                else
                    item["value"] = value;
            },
            parameter.GetValue());
        list.push_back(std::move(item));
    }
    return list.dump();
}

void QueuedWarning(const std::string& eventName) {
    Log::Warning(Tag::DATA, "Firebase not initialized, queued event: " + eventName);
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
    if (!Initialized()) return QueueUserProperty(name, value);
    Vendor().SetUserProperty(name, value);
    Log::Info(Tag::DATA, "Setting user property " + name + ": " + value);
}

void FirebaseAnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (!Initialized()) return QueueCustomKey(key, value);
    Vendor().SetCustomKey(key, value);
}

void FirebaseAnalyticsManager::LogException(std::exception_ptr exception) {
    if (!Initialized()) return QueueCrashlyticsException(exception);
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Vendor().RecordException(Platform::RuntimeFullTypeName(typeid(e)), e.what());
    } catch (...) {
        Vendor().RecordException("unknown", "");
    }
    Log::Exception(Tag::EXECUTION, exception);
}

void FirebaseAnalyticsManager::CrashlyticsLog(const std::string& message) {
    if (!Initialized()) return QueueCrashlyticsLog(message);
    Vendor().Log(message);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!Initialized()) {
        QueuedWarning(eventName);
        return QueueEvent(eventName, std::nullopt);
    }
    Log::Info(Tag::DATA, "Event is logged: " + eventName);
    if (Core::Internal::Initializer::IsDebug()) return;
    Vendor().LogEvent(eventName);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
    if (!Initialized()) {
        QueuedWarning(eventName);
        return QueueEvent(eventName, parameters);
    }
    if (Log::CompareLevel(Core::LogLevel::Info))
        Log::Info(Tag::DATA, "Event is logged: " + eventName + " (" + ParametersText(parameters) + ")");
    if (Core::Internal::Initializer::IsDebug()) return;
    std::vector<AnalyticsVendor::Parameter> converted;
    converted.reserve(parameters.size());
    for (const EventParam& parameter : parameters)
        if (auto vendorParameter = ToFirebaseParameter(parameter)) converted.push_back(std::move(*vendorParameter));
    Vendor().LogEvent(eventName, converted);
}

}  // namespace Velmo::Ostrel::Data
