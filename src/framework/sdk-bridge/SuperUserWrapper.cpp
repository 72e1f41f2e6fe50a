/*
 * Passes the admin-mode query and the listener calls to the SDK's static SuperUser functions.
 * Listeners are held there, so they do not depend on this object's lifetime.
 */
#include "framework/sdk-bridge/SuperUserWrapper.h"

#include "sdk/admin/SuperUser.h"

namespace Velmo::Tamber::Ostrel {

namespace {
using SdkSuperUser = ::Velmo::Ostrel::Admin::SuperUser;
}  // namespace

bool SuperUserWrapper::IsActive() { return SdkSuperUser::IsActive(); }

void SuperUserWrapper::AddAdminActivatedListener(const Platform::Action& listener) {
    SdkSuperUser::AddAdminActivatedListener(listener);
}

void SuperUserWrapper::RemoveAdminActivatedListener(const Platform::Action& listener) {
    SdkSuperUser::RemoveAdminActivatedListener(listener);
}

}  // namespace Velmo::Tamber::Ostrel
