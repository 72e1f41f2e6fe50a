/*
 * Subscribes to the admin-activated event the first time it is asked and passes each activation on
 * to the service locator's contexts.
 */
#include "framework/core/admin/TamberAdminLateRegistry.h"

#include "framework/core/ostrel/SuperUser.h"
#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::Admin {

void TamberAdminLateRegistry::AddAdminListener() {
    if (_IsAdminListenerAdded) return;
    // Set first, so a nested call cannot subscribe twice.
    _IsAdminListenerAdded = true;
    Ostrel::SuperUser::AddAdminActivatedListener(
        Platform::Action("TamberAdminLateRegistry.AdjustAllAdminAttributes", &TamberAdminLateRegistry::AdjustAllAdminAttributes));
}

void TamberAdminLateRegistry::AdjustAllAdminAttributes() { ServiceLocator::Context::AdjustAllAdminAttributes(); }

}  // namespace Velmo::Tamber::Admin
