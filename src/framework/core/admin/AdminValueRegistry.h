#pragma once
// The registry of the admin values that injected objects expose to testers. Injection hands every
// admin value here; storing them (while the SDK's admin mode is on) and the late registration come
// with the admin registry: for now nothing is stored.

namespace Velmo::Tamber::ServiceLocator {
class Context;
struct AdminMemberSlot;
}  // namespace Velmo::Tamber::ServiceLocator

namespace Velmo::Tamber::Admin {

class AdminValueRegistry {
public:
    AdminValueRegistry() = delete;

    static void RegisterMember(const ServiceLocator::AdminMemberSlot& member, void* instance,
                               ServiceLocator::Context* context);
    static void RemoveByContext(ServiceLocator::Context* context);
};

}  // namespace Velmo::Tamber::Admin
