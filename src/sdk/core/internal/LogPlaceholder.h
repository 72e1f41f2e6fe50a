#pragma once
// The SDK's only logger, on every platform. Its level at construction (the first use of Core::Log):
// Info in a development build (Initializer::IsDebug) or in admin mode (Admin::SuperUser::IsActive),
// Suppress otherwise; once it is in place, Verbose instead of Info when the admin's verbose flag is
// set (the flag is read from the SDK store, whose loading may write lines itself). A line's second line is
// the local time of day, "HH:mm:ss.fff".

#include "sdk/core/internal/BaseLog.h"

namespace Velmo::Ostrel::Core::Internal {

class LogPlaceholder : public BaseLog {
public:
    LogPlaceholder();

    std::string MessageWithTime(std::string text) const override;
    void OnCreated() override;

    static LogLevel StartLevel();
};

}  // namespace Velmo::Ostrel::Core::Internal
