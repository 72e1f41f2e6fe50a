/*
 * Turns each analytics call into a log line and sends nothing on. The information lines are built
 * by lambdas handed to Log::Info and end in the shared Reason text; exceptions go to
 * Log::Exception instead. Values are dropped unread, so at most a property name, key or event name
 * reaches the log.
 */
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Core::Log;
using Core::Internal::Tag;
// Starts with a space because it is glued on after a full stop: "User ID cannot be set." + Reason
// gives "User ID cannot be set. Reason: AnalyticsPlaceholder".
constexpr const char* Reason = " Reason: AnalyticsPlaceholder";

// The lines are built only when they are written.
}  // namespace

void AnalyticsManagerPlaceholder::SetUserProperty(const std::string& name, const std::string&) {
    Log::Info(Tag::DATA, [&] { return "User property " + name + " cannot be set." + Reason; });
}

void AnalyticsManagerPlaceholder::SetUserId(const std::string&) {
    // The std::string is needed here: two C string pointers cannot be joined with +.
    Log::Info(Tag::DATA, [] { return std::string("User ID cannot be set.") + Reason; });
}

void AnalyticsManagerPlaceholder::SetCustomKey(const std::string& key, const std::string&) {
    Log::Info(Tag::DATA, [&] { return "Custom key " + key + " cannot be set." + Reason; });
}

void AnalyticsManagerPlaceholder::LogException(std::exception_ptr exception) {
    Log::Exception(Tag::EXECUTION, exception);
}

void AnalyticsManagerPlaceholder::CrashlyticsLog(const std::string&) {
    Log::Info(Tag::DATA, [] { return std::string("Message cannot be logged.") + Reason; });
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName) {
    Log::Info(Tag::DATA, [&] { return "Event " + eventName + " cannot be logged." + Reason; });
}

void AnalyticsManagerPlaceholder::LogEvent(const std::string& eventName, const std::vector<EventParam>&) {
    // The parameters are dropped, so an event leaves the same line with or without them.
    LogEvent(eventName);
}

void AnalyticsManagerPlaceholder::LogIAPEvent(const std::string&, const std::string&, float, const std::string&, float,
                                              std::int32_t) {
    Log::Info(Tag::DATA, [] { return std::string("IAP Event cannot be logged.") + Reason; });
}

void AnalyticsManagerPlaceholder::LogAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                                       const std::string&, std::optional<double>, const std::string&) {
    Log::Info(Tag::DATA, [] { return std::string("Ad Impression Event cannot be logged.") + Reason; });
}

}  // namespace Velmo::Ostrel::GameData
