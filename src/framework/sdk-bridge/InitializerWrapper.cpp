/*
 * Hands the callback straight to the SDK's initializer, which decides when it runs; nothing is
 * stored here.
 */
#include "framework/sdk-bridge/InitializerWrapper.h"

#include "sdk/core/internal/Initializer.h"

namespace Velmo::Tamber::Ostrel {

void InitializerWrapper::AddLoaderHoldCompletedListener(const Platform::Action& callback) {
    ::Velmo::Ostrel::Core::Internal::Initializer::AddLoaderHoldCompletedListener(callback);
}

}  // namespace Velmo::Tamber::Ostrel
