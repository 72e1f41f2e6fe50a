#include "framework/core/tools/SafeListenerExtensions.h"

#include <string>

#include "framework/core/admin/internal/Tag.h"
#include "framework/core/ostrel/Log.h"
#include "platform/app/Debug.h"

namespace Velmo::Tamber::Tools {

void SafeListenerExtensions::OnCatch(std::exception_ptr exception, std::string_view methodName) {
    Ostrel::Log::Error(Admin::Internal::Tag::CONTEXT, std::string(methodName) + " method is broken.");
    if (!exception) return;
    if (Platform::Debug::IsDebugBuild()) std::rethrow_exception(exception);
}

}  // namespace Velmo::Tamber::Tools
