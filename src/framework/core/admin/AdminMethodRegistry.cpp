#include "framework/core/admin/AdminMethodRegistry.h"

namespace Velmo::Tamber::Admin {

void AdminMethodRegistry::RegisterMethod(void*, const ServiceLocator::AdminMemberSlot&, ServiceLocator::Context*) {}

void AdminMethodRegistry::RemoveByContext(ServiceLocator::Context*) {}

}  // namespace Velmo::Tamber::Admin
