#include "sdk/core/tools/internal/ListenerControlExtensions.h"

#include <string>

#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Tools::Internal {

namespace {
// The listener's own exception inside the wrappers that carried it.
std::exception_ptr Innermost(std::exception_ptr exception) {
    while (true) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::nested_exception& wrapper) {
            std::exception_ptr inner = wrapper.nested_ptr();
            if (!inner) return exception;
            exception = inner;
        } catch (...) {
            return exception;
        }
    }
}
}  // namespace

void ListenerControlExtensions::OnCatch(std::exception_ptr exception, std::string_view methodName) {
    Core::Log::Error(Core::Internal::Tag::EXECUTION, std::string(methodName) + " method is broken.");
    if (!exception) return;
    if (Core::Internal::Initializer::IsDebug()) std::rethrow_exception(exception);
    GameData::Analytics::LogException(Innermost(exception));
}

}  // namespace Velmo::Ostrel::Tools::Internal
