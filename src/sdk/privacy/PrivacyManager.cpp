#include "sdk/privacy/PrivacyManager.h"

#include "platform/task/Routine.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"

namespace Velmo::Ostrel::Privacy {

namespace {
Platform::Routine FirstConsentRequest() {
    Core::Internal::Initializer::PostPrivacyInitializeSystems();
    co_return;
}
}  // namespace

void PrivacyManager::Init() { Core::Internal::Initializer::StartLoadingProcess(); }

Platform::RoutineHandle PrivacyManager::AskConsentAsync() {
    _isFirstRequest = false;
    return Core::RoutineManager::Invoke(FirstConsentRequest());
}

}  // namespace Velmo::Ostrel::Privacy
