#pragma once
// The framework's facade over the SDK's logger: bound on first use to the bridge's wrapper (by its
// name WrapperTypeName) or, without the bridge, to its placeholder. It adds nothing to the text: a
// message of any type reaches the SDK's logger as it is (LogMessage).

#include <exception>
#include <string_view>

#include "framework/core/ostrel/LogMessage.h"

namespace Velmo::Tamber::Ostrel {

class ILogWrapper;

class Log {
public:
    Log() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.LogWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    template <typename Message>
    static void Any(std::string_view tag, const Message& message);
    template <typename Message>
    static void AnySilent(std::string_view tag, const Message& message);
    template <typename Message>
    static void Info(std::string_view tag, const Message& message);
    template <typename Message>
    static void InfoSilent(std::string_view tag, const Message& message);
    template <typename Message>
    static void Warning(std::string_view tag, const Message& message);
    template <typename Message>
    static void WarningSilent(std::string_view tag, const Message& message);
    template <typename Message>
    static void Error(std::string_view tag, const Message& message);
    template <typename Message>
    static void ErrorSilent(std::string_view tag, const Message& message);
    template <typename Message>
    static void CriticalError(std::string_view tag, const Message& message);
    static void Exception(std::string_view tag, std::exception_ptr exception);

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();

private:
    static ILogWrapper& Wrapper();
};

}  // namespace Velmo::Tamber::Ostrel

#include "framework/core/ostrel/ILogWrapper.h"

namespace Velmo::Tamber::Ostrel {

template <typename Message>
void Log::Any(std::string_view tag, const Message& message) {
    Wrapper().Any(tag, LogMessage(message));
}
template <typename Message>
void Log::AnySilent(std::string_view tag, const Message& message) {
    Wrapper().AnySilent(tag, LogMessage(message));
}
template <typename Message>
void Log::Info(std::string_view tag, const Message& message) {
    Wrapper().Info(tag, LogMessage(message));
}
template <typename Message>
void Log::InfoSilent(std::string_view tag, const Message& message) {
    Wrapper().InfoSilent(tag, LogMessage(message));
}
template <typename Message>
void Log::Warning(std::string_view tag, const Message& message) {
    Wrapper().Warning(tag, LogMessage(message));
}
template <typename Message>
void Log::WarningSilent(std::string_view tag, const Message& message) {
    Wrapper().WarningSilent(tag, LogMessage(message));
}
template <typename Message>
void Log::Error(std::string_view tag, const Message& message) {
    Wrapper().Error(tag, LogMessage(message));
}
template <typename Message>
void Log::ErrorSilent(std::string_view tag, const Message& message) {
    Wrapper().ErrorSilent(tag, LogMessage(message));
}
template <typename Message>
void Log::CriticalError(std::string_view tag, const Message& message) {
    Wrapper().CriticalError(tag, LogMessage(message));
}

}  // namespace Velmo::Tamber::Ostrel
