#include "framework/core/admin/AdminValueRegistry.h"

namespace Velmo::Tamber::Admin {

void AdminValueRegistry::RegisterMember(const ServiceLocator::AdminMemberSlot&, void*, ServiceLocator::Context*) {}

void AdminValueRegistry::RemoveByContext(ServiceLocator::Context*) {}

}  // namespace Velmo::Tamber::Admin
