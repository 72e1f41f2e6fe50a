#pragma once

#include <exception>

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's analytics: to report a caught failure as a non-fatal one.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    virtual void LogException(std::exception_ptr exception) = 0;
};

}  // namespace Velmo::Tamber::Ostrel
