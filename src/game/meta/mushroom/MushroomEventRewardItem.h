#pragma once
// One step of a season's reward ladder: what it grants and how many mushrooms it needs.
//
// JSON: {"_Reward": {"Type", "Skill", "Value"}, "DoubleDurationMinutes", "MushroomCount",
// "RewardType"} (enums as numbers).

#include "game/meta/Reward.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::Mushroom {

enum class MushroomRewardType {
    // The step grants its reward.
    Standard = 0,
    // The step extends double time.
    Double = 1,
};

struct MushroomEventRewardItem {
    Meta::Reward Reward_;
    // Minutes of double time a Double step adds.
    int DoubleDurationMinutes = 0;
    // Mushrooms this step needs, counted from the end of the previous step.
    int MushroomCount = 1;
    MushroomRewardType RewardType = MushroomRewardType::Standard;

    const Meta::Reward& Reward() const { return Reward_; }

    // Ten coins, one mushroom: shown in place of a grand prize that is not Standard.
    static const MushroomEventRewardItem& StandardFallback() {
        static const MushroomEventRewardItem fallback{Meta::Reward::Coins(10), 0, 1, MushroomRewardType::Standard};
        return fallback;
    }
};
KIVO_READABLE_RECORD(MushroomEventRewardItem, Reward_, DoubleDurationMinutes, MushroomCount, RewardType)

}  // namespace ZuvodoRazidav::Meta::Mushroom
