#pragma once
// The level order's remote side. Built so far: reading a comma-separated list of level ids.

#include <optional>
#include <string>
#include <vector>

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

class LevelOrderRcHandler {
public:
    LevelOrderRcHandler() = delete;

    // None for a missing, empty or blank text; otherwise the pieces between commas, each trimmed
    // and normalized (LevelReference::NormalizeLevelId), empty pieces dropped.
    static std::optional<std::vector<std::string>> ParseLevelIds(const std::optional<std::string>& commaSeparated);
};

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
