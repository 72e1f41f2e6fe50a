#pragma once

#include "framework/core/servicelocator/ContextInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

// A sub-context that already exists; a destroyed one is refused with MissingReferenceException.
class InstancedObjectContextInitializer : public ExposingContextInitializer<InstancedObjectContextInitializer> {
public:
    InstancedObjectContextInitializer(ContextInitializers* initializersRef, Context& instance);

    Context* CreateInstance() override;

private:
    Platform::Ref<Platform::Component> _context;
};

}  // namespace Velmo::Tamber::ServiceLocator
