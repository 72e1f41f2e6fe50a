#pragma once

#include "framework/core/ostrel/ILogWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework's log lines go to the SDK's logger unchanged: each message of its own kind to the
// logger's method of the same name.
class LogWrapper : public Platform::ReflectedObject, public ILogWrapper {
public:
    void Any(std::string_view tag, const LogMessage& message) override;
    void AnySilent(std::string_view tag, const LogMessage& message) override;
    void Info(std::string_view tag, const LogMessage& message) override;
    void InfoSilent(std::string_view tag, const LogMessage& message) override;
    void Warning(std::string_view tag, const LogMessage& message) override;
    void WarningSilent(std::string_view tag, const LogMessage& message) override;
    void Error(std::string_view tag, const LogMessage& message) override;
    void ErrorSilent(std::string_view tag, const LogMessage& message) override;
    void CriticalError(std::string_view tag, const LogMessage& message) override;
    void Exception(std::string_view tag, std::exception_ptr exception) override;
};

}  // namespace Velmo::Tamber::Ostrel
