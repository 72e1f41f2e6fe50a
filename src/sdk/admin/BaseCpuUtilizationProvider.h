#pragma once
// The share of the machine's CPU the app's process uses, between two queries. Main thread.

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Admin {

class BaseCpuUtilizationProvider : public Core::Internal::ReflectedObject {
public:
    // Forgets every sample.
    virtual void Reset() = 0;
    // Takes a sample; whether a utilization is known, with the percent (0 to 100) in percent.
    virtual bool TryGetCpuUtilization(float& percent) = 0;
    virtual void Dispose() {}

protected:
    BaseCpuUtilizationProvider() = default;
};

}  // namespace Velmo::Ostrel::Admin
