#pragma once
// The owner of a registered admin member, held by liveness-tested reference: the object as the
// class that declares the member, and the context that registered it. An engine object that was
// destroyed, or an owner whose context was destroyed, reads as none, never as a freed object, so
// an entry kept after its context is gone (admin mode turned off meanwhile) is harmless.

#include "framework/core/servicelocator/ServiceObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {
class Context;
}

namespace Velmo::Tamber::Admin {

class AdminOwner {
public:
    AdminOwner() = default;
    // declaring: the object as the member's declaring class.
    AdminOwner(ServiceLocator::ServiceObject object, void* declaring, ServiceLocator::Context* context);

    // The object as the declaring class, or nullptr when it or its context is gone.
    void* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    // The registering context while it lives.
    ServiceLocator::Context* GetContext() const;
    // The registering context's address, compared only, never followed.
    const void* ContextIdentity() const { return _contextIdentity; }

private:
    ServiceLocator::ServiceObject _object;
    void* _declaring = nullptr;
    Platform::Ref<Platform::Component> _context;
    const void* _contextIdentity = nullptr;
};

}  // namespace Velmo::Tamber::Admin
