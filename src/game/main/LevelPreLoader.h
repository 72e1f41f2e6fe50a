#pragma once
// Downloads in the background the bundles of the levels the player reaches next: from the current
// index to current + PreloadLevelCount in the active order (wrapping past its end), one level at a
// time, patches where a patch can be used. Runs at start-up and, through the same call, after each
// completed (not skipped) level: the session calls CheckAndPreloadLevelsAsync then. Main thread.

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Main {

class LevelPreLoader {
public:
    LevelPreLoader() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Never awaited by its callers; each failure is logged and the run goes on.
    static Platform::Task<> CheckAndPreloadLevelsAsync();
};

}  // namespace ZuvodoRazidav::Main
