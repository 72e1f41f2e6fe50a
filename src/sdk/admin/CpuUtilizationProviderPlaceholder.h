#pragma once
// Where the platform gives no CPU time: never a utilization.

#include "sdk/admin/BaseCpuUtilizationProvider.h"

namespace Velmo::Ostrel::Admin {

class CpuUtilizationProviderPlaceholder : public BaseCpuUtilizationProvider {
public:
    void Reset() override {}
    bool TryGetCpuUtilization(float& percent) override {
        percent = 0;
        return false;
    }
};

}  // namespace Velmo::Ostrel::Admin
