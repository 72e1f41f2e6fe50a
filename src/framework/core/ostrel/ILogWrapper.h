#pragma once

#include <exception>
#include <string_view>

#include "framework/core/ostrel/LogMessage.h"

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's logger: each line under its tag, written as the SDK's log
// level allows (CriticalError whatever the level, and again every 0.1 s of realtime).
class ILogWrapper {
public:
    virtual ~ILogWrapper() = default;
    virtual void Any(std::string_view tag, const LogMessage& message) = 0;
    virtual void AnySilent(std::string_view tag, const LogMessage& message) = 0;
    virtual void Info(std::string_view tag, const LogMessage& message) = 0;
    virtual void InfoSilent(std::string_view tag, const LogMessage& message) = 0;
    virtual void Warning(std::string_view tag, const LogMessage& message) = 0;
    virtual void WarningSilent(std::string_view tag, const LogMessage& message) = 0;
    virtual void Error(std::string_view tag, const LogMessage& message) = 0;
    virtual void ErrorSilent(std::string_view tag, const LogMessage& message) = 0;
    virtual void CriticalError(std::string_view tag, const LogMessage& message) = 0;
    virtual void Exception(std::string_view tag, std::exception_ptr exception) = 0;
};

}  // namespace Velmo::Tamber::Ostrel
