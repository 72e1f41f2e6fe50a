#pragma once

#include "framework/core/ostrel/IAnalyticsWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework's failure reports go to the SDK's analytics.
class AnalyticsWrapper : public Platform::ReflectedObject, public IAnalyticsWrapper {
public:
    void LogException(std::exception_ptr exception) override;
};

}  // namespace Velmo::Tamber::Ostrel
