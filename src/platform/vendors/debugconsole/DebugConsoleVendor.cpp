#include "platform/vendors/debugconsole/DebugConsoleVendor.h"

namespace Platform::Vendors {

DebugConsoleVendor::DebugConsoleVendor() : SimulatedVendor("debug-console") {}

DebugConsoleVendor& DebugConsoleVendor::Instance() {
    static DebugConsoleVendor vendor;
    return vendor;
}

void DebugConsoleVendor::Start() { Record("start"); }

}  // namespace Platform::Vendors
