/*
 * Dispose empties the registration before calling Unregister, so a repeated call, even from the
 * callback, finds nothing.
 */
#include "platform/task/CancellationTokenRegistration.h"

#include "platform/task/CancellationState.h"

namespace Platform {

void CancellationTokenRegistration::Dispose() {
    std::shared_ptr<Detail::CancellationState> state = _state.lock();
    std::uint64_t id = _id;
    _state.reset();
    _id = 0;
    if (state) state->Unregister(id);
}

}  // namespace Platform
