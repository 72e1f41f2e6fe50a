#include "sdk/admin/SuperUser.h"

#include "platform/app/Debug.h"

namespace Velmo::Ostrel::Admin {

bool SuperUser::IsActive() { return Platform::Debug::IsDebugBuild(); }

}  // namespace Velmo::Ostrel::Admin
