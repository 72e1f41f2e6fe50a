/*
 * Forwards each listener to the wrapper held by one shared binding, a function-local static built
 * on the first call. Resetting acts on that same binding object, so later callers see the new
 * choice.
 */
#include "framework/core/Initializer.h"

#include "framework/core/IInitializerWrapper.h"
#include "framework/core/InitializerPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber {

namespace {
Ostrel::WrapperBinding<IInitializerWrapper, InitializerPlaceholder>& Binding() {
    static Ostrel::WrapperBinding<IInitializerWrapper, InitializerPlaceholder> binding(Initializer::WrapperTypeName);
    return binding;
}
}  // namespace

void Initializer::AddLoaderHoldCompletedListener(const Platform::Action& callback) {
    Binding().Wrapper().AddLoaderHoldCompletedListener(callback);
}

void Initializer::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber
