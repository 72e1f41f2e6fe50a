/*
 * Passes the callback straight to the safe invocation and stores nothing, so no later signal is
 * awaited.
 */
#include "framework/core/InitializerPlaceholder.h"

#include "framework/core/tools/SafeListenerExtensions.h"

namespace Velmo::Tamber {

void InitializerPlaceholder::AddLoaderHoldCompletedListener(const Platform::Action& callback) {
    Tools::SafeListenerExtensions::SafeInvoke(callback);
}

}  // namespace Velmo::Tamber
