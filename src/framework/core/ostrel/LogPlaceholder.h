/*
 * Logger that drops every line, used when the type registry offers no wrapper that can be created.
 */
#pragma once

#include "framework/core/ostrel/ILogWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK nothing is written anywhere.
class LogPlaceholder : public ILogWrapper {
public:
    // The message is never read, so a value held for later formatting is never turned into text.
    void Any(std::string_view, const LogMessage&) override {}
    void AnySilent(std::string_view, const LogMessage&) override {}
    void Info(std::string_view, const LogMessage&) override {}
    void InfoSilent(std::string_view, const LogMessage&) override {}
    void Warning(std::string_view, const LogMessage&) override {}
    void WarningSilent(std::string_view, const LogMessage&) override {}
    void Error(std::string_view, const LogMessage&) override {}
    void ErrorSilent(std::string_view, const LogMessage&) override {}
    // Critical errors are dropped too, with no repetition.
    void CriticalError(std::string_view, const LogMessage&) override {}
    // The exception is neither rethrown nor kept, so logging it leaves the caller's flow
    // unchanged.
    void Exception(std::string_view, std::exception_ptr) override {}
};

}  // namespace Velmo::Tamber::Ostrel
