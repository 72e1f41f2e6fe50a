/*
 * Handles what a listener or function threw, logging first so that the error line is written even
 * when a debug build rethrows.
 */
#include "framework/core/tools/SafeListenerExtensions.h"

#include <string>

#include "framework/core/admin/internal/Tag.h"
#include "framework/core/ostrel/Log.h"
#include "framework/core/wrappedostrel/gamedata/Analytics.h"
#include "platform/app/Debug.h"
#include "platform/object/InnermostException.h"

namespace Velmo::Tamber::Tools {

void SafeListenerExtensions::OnCatch(std::exception_ptr exception, std::string_view methodName) {
    Ostrel::Log::Error(Admin::Internal::Tag::CONTEXT, std::string(methodName) + " method is broken.");
    if (!exception) return;
    // This leaves through the caller's catch block, so CleanInvoke then returns no list.
    if (Platform::Debug::IsDebugBuild()) std::rethrow_exception(exception);
    ::Tamber::Runtime::WrappedOstrel::GameData::Analytics::LogException(Platform::InnermostException(exception));
}

}  // namespace Velmo::Tamber::Tools
