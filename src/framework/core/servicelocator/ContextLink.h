#pragma once
// A factory's or pool's context, held by a liveness-tested reference: it injects the items they
// make. Using it once the context is destroyed throws MissingReferenceException, and an unset one
// NullReferenceException, rather than touching freed memory.

#include "framework/core/servicelocator/ServiceObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

class ContextLink {
public:
    ContextLink() = default;
    explicit ContextLink(Context* context);

    // The context while it lives, else nullptr.
    Context* GetOrNull() const;
    Context& Get() const;
    // Injects the object's fields and calls its Initialize (Context::FulfillDependencies).
    void Inject(const ServiceObject& object) const;

private:
    Platform::Ref<Platform::Component> _context;
};

}  // namespace Velmo::Tamber::ServiceLocator
