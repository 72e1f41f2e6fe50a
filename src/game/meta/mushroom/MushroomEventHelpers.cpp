/*
 * Counts a level's collected mushrooms by comparing each mushroom's id text with the stored ids.
 */
#include "game/meta/mushroom/MushroomEventHelpers.h"

#include <algorithm>
#include <string_view>

#include "game/ingame/data/CustomCollectKeys.h"
#include "platform/lang/GuidText.h"

namespace ZuvodoRazidav::Meta::Mushroom {

bool MushroomEventHelpers::IsMushroom(const InGame::Data::LevelItemData& item) {
    const auto& data = item.GetItemData();
    return data && data->CustomCollectKey() == InGame::Data::CustomCollectKeys::Mushroom;
}

int MushroomEventHelpers::CountCollectedMushroomsInLevel(const std::vector<std::string>* collectedIds,
                                                         const std::vector<InGame::Data::LevelItemData>* levelItems) {
    if (!collectedIds || collectedIds->empty() || !levelItems || levelItems->empty()) return 0;
    int count = 0;
    // The count goes up per level item, not per stored id, so an id listed twice in collectedIds
    // still counts once.
    for (const InGame::Data::LevelItemData& item : *levelItems) {
        if (!IsMushroom(item)) continue;
        const Platform::GuidText id = Platform::ToText(item.Id().ToGuid());
        // The view points into id, which lives until the end of this pass; it must not be kept
        // longer. The match is by exact text, so stored ids must have the form that ToText writes.
        const std::string_view idText(id.data(), id.size());
        if (std::any_of(collectedIds->begin(), collectedIds->end(),
                        [idText](const std::string& collected) { return collected == idText; }))
            ++count;
    }
    return count;
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
