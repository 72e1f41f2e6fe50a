/*
 * Passes the admin mode check and its listeners to a wrapper shared by the whole process through
 * one static binding.
 */
#include "framework/core/ostrel/SuperUser.h"

#include "framework/core/ostrel/SuperUserPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber::Ostrel {

namespace {
WrapperBinding<ISuperUserWrapper, SuperUserPlaceholder>& Binding() {
    static WrapperBinding<ISuperUserWrapper, SuperUserPlaceholder> binding(SuperUser::WrapperTypeName);
    return binding;
}
}  // namespace

// False when the placeholder is bound, so admin features stay off without the bridge.
bool SuperUser::IsActive() { return Binding().Wrapper().IsActive(); }

void SuperUser::AddAdminActivatedListener(const Platform::Action& listener) {
    Binding().Wrapper().AddAdminActivatedListener(listener);
}

void SuperUser::RemoveAdminActivatedListener(const Platform::Action& listener) {
    Binding().Wrapper().RemoveAdminActivatedListener(listener);
}

// Listeners added earlier aren't handed to the next wrapper by this facade.
void SuperUser::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber::Ostrel
