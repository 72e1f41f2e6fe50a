#include "sdk/core/internal/LogPlaceholder.h"

#include "platform/lang/DateTime.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/internal/Initializer.h"

namespace Velmo::Ostrel::Core::Internal {

LogPlaceholder::LogPlaceholder() : BaseLog(StartLevel()) {}

LogLevel LogPlaceholder::StartLevel() {
    if (!Initializer::IsDebug() && !Admin::SuperUser::IsActive()) return LogLevel::Suppress;
    return Admin::SuperUser::VerboseModeActive() ? LogLevel::Verbose : LogLevel::Info;
}

std::string LogPlaceholder::MessageWithTime(std::string_view text) const {
    std::string line(text);
    line += '\n';
    line += Platform::DateTime::Now().ToString("HH:mm:ss.fff");
    return line;
}

}  // namespace Velmo::Ostrel::Core::Internal
