#pragma once
// The simulated in-game debug console package (role "debug-console"): Start records
// {"call":"start"}. It has no other outcome than its happy path.

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class DebugConsoleVendor : public SimulatedVendor {
public:
    static DebugConsoleVendor& Instance();

    void Start();

private:
    DebugConsoleVendor();
};

}  // namespace Platform::Vendors
