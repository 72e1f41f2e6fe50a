#pragma once

#include "framework/core/ostrel/ILogWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework's log lines go to the SDK's logger unchanged.
class LogWrapper : public Platform::ReflectedObject, public ILogWrapper {
public:
    void Error(std::string_view tag, std::string_view message) override;
};

}  // namespace Velmo::Tamber::Ostrel
