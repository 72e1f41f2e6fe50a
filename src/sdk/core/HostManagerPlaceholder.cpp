/*
 * Forwards pause reports to the base class through a latch that the first pause sets.
 */
#include "sdk/core/HostManagerPlaceholder.h"

namespace Velmo::Ostrel::Core {

void HostManagerPlaceholder::OnApplicationPause(bool paused) {
    if (!_firstPauseCompleted) {
        if (!paused) return;
        _firstPauseCompleted = true;
    }
    InvokeOnApplicationPause(paused);
}

}  // namespace Velmo::Ostrel::Core
