/*
 * A plain value that BaseCrossPromotionManager fills and CrossPromotionUISetter compares and
 * draws; copying one duplicates its texts but shares its icon.
 */
#pragma once
// One related app as the cross-promotion list shows it.

#include <memory>
#include <string>
#include <utility>

#include "platform/render/Texture2D.h"
#include "sdk/promotion/CrossPromotionItemStatus.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionItem {
public:
    CrossPromotionItem(std::string bundleId, std::string name, std::string rewardText,
                       std::shared_ptr<Platform::Texture2D> icon, CrossPromotionItemStatus status)
        : BundleId(std::move(bundleId)), Name(std::move(name)), RewardText(std::move(rewardText)),
          Icon(std::move(icon)), Status(status) {}

    std::string BundleId;
    std::string Name;
    std::string RewardText;
    // Null when the icon table has no entry for the app; the row is then given a null texture.
    std::shared_ptr<Platform::Texture2D> Icon;
    CrossPromotionItemStatus Status;
};

}  // namespace Velmo::Ostrel::Tools
