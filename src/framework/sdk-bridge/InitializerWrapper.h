#pragma once

#include "framework/core/IInitializerWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework's loader-hold listeners go to the SDK's start-up.
class InitializerWrapper : public Platform::ReflectedObject, public IInitializerWrapper {
public:
    void AddLoaderHoldCompletedListener(const Platform::Action& callback) override;
};

}  // namespace Velmo::Tamber::Ostrel
