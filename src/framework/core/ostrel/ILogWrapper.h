#pragma once

#include <string_view>

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's logger.
class ILogWrapper {
public:
    virtual ~ILogWrapper() = default;
    // An error line under the tag, written as the SDK's log level allows.
    virtual void Error(std::string_view tag, std::string_view message) = 0;
};

}  // namespace Velmo::Tamber::Ostrel
