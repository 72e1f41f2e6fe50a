#pragma once
// The cross-promotion service of this platform (the Android part on Android, the placeholder
// elsewhere), created on first use.

#include <string>
#include <vector>

#include "sdk/promotion/BaseCrossPromotionManager.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionManager {
public:
    CrossPromotionManager() = delete;

    static BaseCrossPromotionManager& Instance();
    static void Init() { Instance().Init(); }
    static std::vector<CrossPromotionItem> GetCrossPromotionList() { return Instance().GetCrossPromotionList(); }
    static void CollectReward(const std::string& bundleId) { Instance().CollectReward(bundleId); }
    static void ShowDownloadPopup(const std::string& bundleId) { Instance().ShowPopup(bundleId); }
    static void SetPromotionActions(std::vector<CrossPromotionAction> actions) { Instance().SetActions(std::move(actions)); }

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
