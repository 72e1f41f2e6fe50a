#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Core::Log;
using Core::Internal::Tag;
constexpr const char* Reason = " Reason: AnalyticsPlaceholder";
}  // namespace

void AnalyticsManagerPlaceholder::SetUserProperty(const std::string& name, const std::string&) {
    Log::Info(Tag::DATA, "User property " + name + " cannot be set." + Reason);
}

void AnalyticsManagerPlaceholder::SetCustomKey(const std::string& key, const std::string&) {
    Log::Info(Tag::DATA, "Custom key " + key + " cannot be set." + Reason);
}

void AnalyticsManagerPlaceholder::LogException(std::exception_ptr exception) {
    Log::Exception(Tag::EXECUTION, exception);
}

void AnalyticsManagerPlaceholder::CrashlyticsLog(const std::string&) {
    Log::Info(Tag::DATA, std::string("Message cannot be logged.") + Reason);
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName) {
    Log::Info(Tag::DATA, "Event " + eventName + " cannot be logged." + Reason);
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName, const std::vector<EventParam>&) {
    LogEvent(eventName);
}

}  // namespace Velmo::Ostrel::GameData
