/*
 * Unpacks each framework log message into the value it holds and calls the SDK logger's method of
 * the same name with it. The message methods share Forward, which picks the value's type at run
 * time, while exceptions skip that step.
 */
#include "framework/sdk-bridge/LogWrapper.h"

#include <variant>

#include "sdk/core/Log.h"

namespace Velmo::Tamber::Ostrel {

namespace {
using SdkLog = ::Velmo::Ostrel::Core::Log;

// Hands the message to the logger's method as the value it holds.
template <typename Write>
void Forward(const LogMessage& message, Write write) {
    // The visitor is compiled for every type the message can hold, so a new type that one of the
    // logger's methods does not accept stops the build here.
    std::visit(write, message.Get());
}
}  // namespace

void LogWrapper::Any(std::string_view tag, const LogMessage& message) {
    // The lambda copies only the view of the tag, not its text. That is enough because the visit
    // finishes before this method returns.
    Forward(message, [tag](const auto& value) { SdkLog::Any(tag, value); });
}
void LogWrapper::AnySilent(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::AnySilent(tag, value); });
}
void LogWrapper::Info(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::Info(tag, value); });
}
void LogWrapper::InfoSilent(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::InfoSilent(tag, value); });
}
void LogWrapper::Warning(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::Warning(tag, value); });
}
void LogWrapper::WarningSilent(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::WarningSilent(tag, value); });
}
void LogWrapper::Error(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::Error(tag, value); });
}
void LogWrapper::ErrorSilent(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::ErrorSilent(tag, value); });
}
void LogWrapper::CriticalError(std::string_view tag, const LogMessage& message) {
    Forward(message, [tag](const auto& value) { SdkLog::CriticalError(tag, value); });
}
// An exception pointer is not a LogMessage, so there is nothing to unpack.
void LogWrapper::Exception(std::string_view tag, std::exception_ptr exception) { SdkLog::Exception(tag, exception); }

}  // namespace Velmo::Tamber::Ostrel
