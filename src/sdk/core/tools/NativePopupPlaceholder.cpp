#include "sdk/core/tools/NativePopupPlaceholder.h"

#include "sdk/core/Log.h"

namespace Velmo::Ostrel::Tools {

void NativePopupPlaceholder::Show(const std::string&, const std::string&, const NativeButton&) {
    Core::Log::Info("NATIVE", "Native popup is not supported on this platform");
}

}  // namespace Velmo::Ostrel::Tools
