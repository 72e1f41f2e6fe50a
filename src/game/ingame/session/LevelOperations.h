#pragma once
// Takes the player from a level back to the menu. Built so far: the unload (a screenshot of the
// level, the session destroyed, the screen stack cleared, the main menu shown); loading a level
// comes with the level loader. Main thread.

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {

class LevelOperations {
public:
    LevelOperations() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Set while a load runs; cleared at the end of every unload.
    static bool IsLoadingLevel() { return _isLoadingLevel; }

    // The play button's entry to the next level. Built so far: it traces; the load itself comes
    // with the level loader.
    static void LoadCurrentLevel();

    // Traces and starts the unload without awaiting it.
    static void UnloadCurrentLevelAndShowTabView();
    static Platform::Task<> UnloadCurrentLevelAndShowTabViewAsync();

private:
    static inline bool _isLoadingLevel = false;
};

}  // namespace ZuvodoRazidav::InGame::Session
