/*
 * Holds the one log call that every request made to the placeholder class ends in.
 */
#include "sdk/core/tools/NativePopupPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools {

void NativePopupPlaceholder::NotSupported() {
    Core::Log::Info(Core::Internal::Tag::NATIVE, "Native popup is not supported on this platform");
}

}  // namespace Velmo::Ostrel::Tools
