/*
 * Turns a listener's failure into a log line first, then into either a rethrow or an analytics
 * report.
 */
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

#include <string>

#include "platform/object/InnermostException.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Tools::Internal {

void ListenerControlExtensions::OnCatch(std::exception_ptr exception, std::string_view methodName) {
    Core::Log::Error(Core::Internal::Tag::EXECUTION, std::string(methodName) + " method is broken.");
    // std::rethrow_exception needs a non-null pointer, so without an exception the log line is all
    // that happens.
    if (!exception) return;
    if (Core::Internal::Initializer::IsDebug()) std::rethrow_exception(exception);
    GameData::Analytics::LogException(Platform::InnermostException(exception));
}

}  // namespace Velmo::Ostrel::Tools::Internal
