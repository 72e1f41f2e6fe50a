#pragma once
// The SDK's record of why the app is paused. Built so far: IsPaused, the app's own pause as the
// engine reports it; the pause causes, their listeners and time stamps come with the pause
// tracking service.

namespace Velmo::Ostrel::Core {

class AppPauseTracker {
public:
    AppPauseTracker() = delete;

    static bool IsPaused();
};

}  // namespace Velmo::Ostrel::Core
