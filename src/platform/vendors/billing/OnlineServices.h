#pragma once
// The engine's online-services core, which the purchase package needs initialized first: its
// initialization with an environment name ("production", "development") is recorded by the billing
// vendor ({"call":"services_initialize","environment"}) and ends on a thread-pool worker, where
// `done` runs, told whether it succeeded (it always does here).

#include <functional>
#include <string>

namespace Platform::Vendors {

class OnlineServices {
public:
    OnlineServices() = delete;

    static void Initialize(std::string environment, std::function<void(bool succeeded)> done);
};

}  // namespace Platform::Vendors
