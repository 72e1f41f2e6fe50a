#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Core::Log;
using Core::LogLevel;
using Core::Internal::Tag;
constexpr const char* Reason = " Reason: AnalyticsPlaceholder";

// The lines are built only when they are written.
template <typename MakeText>
void Info(MakeText makeText) {
    if (Log::CompareLevel(LogLevel::Info)) Log::Info(Tag::DATA, makeText());
}
}  // namespace

void AnalyticsManagerPlaceholder::SetUserProperty(const std::string& name, const std::string&) {
    Info([&] { return "User property " + name + " cannot be set." + Reason; });
}

void AnalyticsManagerPlaceholder::SetUserId(const std::string&) {
    Info([] { return std::string("User ID cannot be set.") + Reason; });
}

void AnalyticsManagerPlaceholder::SetCustomKey(const std::string& key, const std::string&) {
    Info([&] { return "Custom key " + key + " cannot be set." + Reason; });
}

void AnalyticsManagerPlaceholder::LogException(std::exception_ptr exception) {
    Log::Exception(Tag::EXECUTION, exception);
}

void AnalyticsManagerPlaceholder::CrashlyticsLog(const std::string&) {
    Info([] { return std::string("Message cannot be logged.") + Reason; });
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName) {
    Info([&] { return "Event " + eventName + " cannot be logged." + Reason; });
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName, const std::vector<EventParam>&) {
    LogEvent(eventName);
}

void AnalyticsManagerPlaceholder::LogIAPEvent(const std::string&, const std::string&, float, const std::string&, float,
                                              std::int32_t) {
    Info([] { return std::string("IAP Event cannot be logged.") + Reason; });
}

void AnalyticsManagerPlaceholder::LogAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                                       const std::string&, std::optional<double>, const std::string&) {
    Info([] { return std::string("Ad Impression Event cannot be logged.") + Reason; });
}

}  // namespace Velmo::Ostrel::GameData
