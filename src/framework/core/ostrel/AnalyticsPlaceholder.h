#pragma once

#include "framework/core/ostrel/IAnalyticsWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK nothing is reported.
class AnalyticsPlaceholder : public IAnalyticsWrapper {
public:
    void LogException(std::exception_ptr) override {}
};

}  // namespace Velmo::Tamber::Ostrel
