#include "sdk/privacy/CMPPlaceholder.h"

namespace Velmo::Ostrel::Privacy {

namespace {
// Plain calls: a throwing listener reaches the caller.
template <typename... Args>
void CallAll(const Tools::Internal::ListenerList<Args...>& listeners, Args... args) {
    auto invocation = listeners.Invocation();
    for (const auto& listener : *invocation) listener(args...);
}
}  // namespace

void CMPPlaceholder::Load() { CallAll(onLoadCompleted, TCFStatus::NotNeeded); }
void CMPPlaceholder::Show() { CallAll(onClosed); }
void CMPPlaceholder::ForceShow() { CallAll(onClosed); }

}  // namespace Velmo::Ostrel::Privacy
