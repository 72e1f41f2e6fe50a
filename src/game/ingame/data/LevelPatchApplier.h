#pragma once
// Computes a level's placed items after a patch. The changes apply in order to a working copy
// whose id index follows them, so a later change sees the earlier ones; removed placements (and
// any without an id) are dropped at the end. Pure apart from its log lines (domain
// "LevelPatchApplier"). Main thread.

#include <vector>

#include "game/ingame/data/LevelItemData.h"
#include "game/ingame/data/LevelItemDataModification.h"
#include "game/ingame/data/LevelPatchData.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::InGame::Data {

class LevelPatchApplier {
public:
    LevelPatchApplier() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The new items; baseItems itself when the patch has no changes.
    static std::vector<LevelItemData> Apply(const std::vector<LevelItemData>& baseItems, const LevelPatchData& patch);
    // The old placement with the modification's values where it has them; the id stays.
    static LevelItemData ApplyModification(const LevelItemData& old, const LevelItemDataModification& modification);
    // A new placement from an Add: the modification's values, defaults where it has none.
    static LevelItemData CreateFromModification(const LevelItemDataModification& modification);
};

}  // namespace ZuvodoRazidav::InGame::Data
