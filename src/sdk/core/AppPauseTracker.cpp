#include "sdk/core/AppPauseTracker.h"

#include "platform/app/Application.h"

namespace Velmo::Ostrel::Core {

bool AppPauseTracker::IsPaused() { return Platform::Application::IsPaused(); }

}  // namespace Velmo::Ostrel::Core
