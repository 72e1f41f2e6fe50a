#pragma once

#include <string>

namespace Kivo::Core::Logging {

// An object's text for log messages.
class IDebugDescription {
public:
    virtual ~IDebugDescription() = default;
    virtual std::string GetDebugDescription() const = 0;
};

}  // namespace Kivo::Core::Logging
