#pragma once

#include "platform/object/Listener.h"

namespace Velmo::Tamber {

// What the framework asks of the SDK's start-up: to be told when its loader hold ends.
class IInitializerWrapper {
public:
    virtual ~IInitializerWrapper() = default;
    // The callback runs once when the hold ends (at once when it is over).
    virtual void AddLoaderHoldCompletedListener(const Platform::Action& callback) = 0;
};

}  // namespace Velmo::Tamber
