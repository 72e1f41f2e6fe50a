#include "platform/vendors/analytics/AnalyticsVendor.h"

#include <nlohmann/json.hpp>

namespace Platform::Vendors {

using nlohmann::ordered_json;

AnalyticsVendor::AnalyticsVendor() : SimulatedVendor("analytics") {}

AnalyticsVendor& AnalyticsVendor::Instance() {
    static AnalyticsVendor vendor;
    return vendor;
}

const char* AnalyticsVendor::DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void AnalyticsVendor::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    Answer([this, answer = std::move(answer)] {
        const bool available = Outcome() == "available";
        if (available) {
            {
                std::lock_guard lock(_mutex);
                _started = true;
            }
            Record("init");
        }
        if (answer) answer(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

bool AnalyticsVendor::IsStarted() const { return Started(); }

bool AnalyticsVendor::Started() const {
    std::lock_guard lock(_mutex);
    return _started;
}

void AnalyticsVendor::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    if (!Started()) return;
    ordered_json values = ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    Record("event", ordered_json{{"name", name}, {"parameters", std::move(values)}});
}

void AnalyticsVendor::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    if (!Started()) return;
    Record("user_property", ordered_json{{"name", name}, {"value", value ? ordered_json(*value) : ordered_json()}});
}

void AnalyticsVendor::SetCustomKey(std::string_view key, std::string_view value) {
    if (!Started()) return;
    Record("custom_key", ordered_json{{"key", key}, {"value", value}});
}

void AnalyticsVendor::Log(std::string_view message) {
    if (!Started()) return;
    Record("log", ordered_json{{"message", message}});
}

void AnalyticsVendor::RecordException(std::string_view type, std::string_view message) {
    if (!Started()) return;
    Record("exception", ordered_json{{"type", type}, {"message", message}});
}

}  // namespace Platform::Vendors
