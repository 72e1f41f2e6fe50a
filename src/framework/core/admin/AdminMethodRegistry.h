#pragma once
// The registry of the admin methods that injected objects expose to testers. Injection hands every
// admin method here; storing them (while the SDK's admin mode is on) and the late registration come
// with the admin registry: for now nothing is stored.

namespace Velmo::Tamber::ServiceLocator {
class Context;
struct AdminMemberSlot;
}  // namespace Velmo::Tamber::ServiceLocator

namespace Velmo::Tamber::Admin {

class AdminMethodRegistry {
public:
    AdminMethodRegistry() = delete;

    static void RegisterMethod(void* instance, const ServiceLocator::AdminMemberSlot& method,
                               ServiceLocator::Context* context);
    static void RemoveByContext(ServiceLocator::Context* context);
};

}  // namespace Velmo::Tamber::Admin
