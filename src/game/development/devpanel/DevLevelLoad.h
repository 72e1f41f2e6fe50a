#pragma once
// What both developer level selectors do to jump into a level: the level in play destroyed,
// unused assets freed, the chosen level's content loaded as the level loader loads it, and a
// session built on it with the stored level index and level record. Main thread.

#include <memory>
#include <span>
#include <string>

#include "platform/task/Task.h"

namespace ZuvodoRazidav::Config {
class LevelReference;
}

namespace ZuvodoRazidav::Development::DevPanel {

class DevLevelLoad {
public:
    DevLevelLoad() = delete;

    // The game's level list, in order (unset entries kept); empty before the settings are read.
    static std::span<const std::shared_ptr<Config::LevelReference>> Levels();
    // The level's display name: its reference asset's name.
    static std::string DisplayName(const Config::LevelReference& level);
    // Throws InvalidOperationException when the level's content could not be loaded (no session
    // is built then); what the steps throw reaches the caller.
    static Platform::Task<> Run(std::shared_ptr<Config::LevelReference> level);
};

}  // namespace ZuvodoRazidav::Development::DevPanel
