/*
 * Replays a patch's changes over a copy of the base items and returns the result. Apply keeps two
 * things in step: the item list and a map from id to position in that list, through which Modify
 * and Remove find their item. Positions don't shift during the replay, because Add appends and
 * Remove only blanks its slot; the blanks are swept out once the changes are done. A change whose
 * target or type is unknown is logged and skipped, and the rest still run.
 */
#include "game/ingame/data/LevelPatchApplier.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace ZuvodoRazidav::InGame::Data {

const Kivo::Core::Logging::DomainLogger& LevelPatchApplier::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("LevelPatchApplier", Platform::Color{0.4f, 0.8f, 1.0f, 1.0f});
    return logger;
}

std::vector<LevelItemData> LevelPatchApplier::Apply(const std::vector<LevelItemData>& baseItems,
                                                    const LevelPatchData& patch) {
    const std::vector<LevelItemDataModification>& modifications = patch.Modifications();
    if (modifications.empty()) {
        Logger().Info("No modifications in patch, returning base items unchanged");
        return baseItems;
    }

    std::vector<LevelItemData> items(baseItems);
    std::unordered_map<SimpleGuid, std::size_t> index;
    // If two base items share an id, the later position wins and changes reach only that item.
    for (std::size_t i = 0; i < items.size(); ++i) index[items[i].Id()] = i;

    int added = 0, removed = 0, modified = 0;
    for (const LevelItemDataModification& modification : modifications) {
        const auto found = index.find(modification.TargetId());
        switch (modification.Type()) {
            case ModificationType::Add:
                items.push_back(CreateFromModification(modification));
                // With 5 items before it, the new one sits at position 5, and a later Modify or
                // Remove of its id in the same patch finds it there.
                index[modification.TargetId()] = items.size() - 1;
                ++added;
                break;
            case ModificationType::Modify:
                if (found == index.end()) {
                    Logger().Error(fmt::format("Modify: item with ID {0} not found in base items",
                                               modification.TargetId().ToString()));
                    break;
                }
                items[found->second] = ApplyModification(items[found->second], modification);
                ++modified;
                break;
            case ModificationType::Remove:
                if (found == index.end()) {
                    Logger().Error(fmt::format("Remove: item with ID {0} not found in base items",
                                               modification.TargetId().ToString()));
                    break;
                }
                // Erasing here would shift the items behind it and make their positions in the map
                // wrong; a default item has no id, which marks the slot for the sweep below.
                items[found->second] = LevelItemData();
                index.erase(found);
                ++removed;
                break;
            default:
                Logger().Error(fmt::format("Unknown modification type: {0}", static_cast<int>(modification.Type())));
                break;
        }
    }

    std::erase_if(items, [](const LevelItemData& item) { return item.Id().IsEmpty(); });
    Logger().Info(fmt::format("Patch applied: +{0} added, -{1} removed, ~{2} modified. ", added, removed, modified) +
                  fmt::format("Final count: {0}", items.size()));
    return items;
}

LevelItemData LevelPatchApplier::ApplyModification(const LevelItemData& old,
                                                   const LevelItemDataModification& modification) {
    // A change that gives only a sorting order of 7 yields the old item with 7 as its order and
    // everything else carried over.
    return LevelItemData(modification.GetItemData() ? modification.GetItemData() : old.GetItemData(),
                         modification.Position().Or(old.Position()), modification.SortingOrder().Or(old.SortingOrder()),
                         modification.IsFlipped().Or(old.IsFlipped()), old.Id(), SimpleGuid(),
                         modification.OverrideSorting().Or(old.OverrideSorting()),
                         modification.Rotation().Or(old.Rotation()), modification.Scale().Or(old.Scale()),
                         modification.OverrideSprite() ? modification.OverrideSprite() : old.OverrideSprite());
}

LevelItemData LevelPatchApplier::CreateFromModification(const LevelItemDataModification& modification) {
    // Scale falls back to 1 by 1, the neutral factor, where the other numbers fall back to zero.
    return LevelItemData(modification.GetItemData(), modification.Position().Or(Platform::Vector2{}),
                         modification.SortingOrder().Or(0), modification.IsFlipped().Or(false),
                         modification.TargetId(), SimpleGuid(), modification.OverrideSorting().Or(false),
                         modification.Rotation().Or(0.0f), modification.Scale().Or(Platform::Vector2{1, 1}),
                         modification.OverrideSprite());
}

}  // namespace ZuvodoRazidav::InGame::Data
