#pragma once
// The level order's start-up: once per start, after the level index clamp and before preloading,
// the active order ("active_level_order") is recomputed from the remote order, the manifest's
// order and the stored one (LevelOrderResolver). A remote order naming a level the manifest lacks
// is rejected whole. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

class LevelOrderRcHandler {
public:
    LevelOrderRcHandler() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Computes and stores the active order.
    static void ApplyRemoteConfigLevelOrder();
    // None for a missing, empty or blank text; otherwise the pieces between commas, each trimmed
    // and normalized (LevelReference::NormalizeLevelId), empty pieces dropped.
    static std::optional<std::vector<std::string>> ParseLevelIds(const std::optional<std::string>& commaSeparated);
    // The ids without a manifest entry, in order, into invalidLevels; true when there are none.
    static bool ValidateAllLevelsExistInManifest(const std::vector<std::string>& levelIds,
                                                 std::vector<std::string>& invalidLevels);
    // The developer button "Log Level Order": the embedded, remote and active orders side by side.
    static std::string Dev_LogLevelOrder();
};

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
