#pragma once
// The cross-promotion logic over a platform part: the related apps of the SDK data with their
// states, the stored list of collected rewards ("OST.CrossPromotionRewards": each id followed by a
// comma) and the game's reward actions, one per app by the id's hash.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/promotion/CrossPromotionAction.h"
#include "sdk/promotion/CrossPromotionItem.h"

namespace Velmo::Ostrel::Tools {

class BaseCrossPromotionManager : public Core::Internal::ReflectedObject {
public:
    static constexpr const char* COLLECTED_REWARDS_KEY = "OST.CrossPromotionRewards";
    static constexpr const char* Tag = "CROSSPROMO";

    virtual void ShowPopup(const std::string& bundleId) = 0;
    virtual bool IsAppInstalled(const std::string& bundleId) = 0;

    void Init() {}
    std::vector<CrossPromotionItem> GetCrossPromotionList();
    // Into list, reusing its room.
    void GetCrossPromotionList(std::vector<CrossPromotionItem>& list);
    bool IsRewardCollected(std::string_view bundleId) const;
    void CollectReward(const std::string& bundleId);
    const CrossPromotionAction& GetAction(std::string_view bundleId) const;
    void SetActions(std::vector<CrossPromotionAction> actions) { _actions = std::move(actions); }
    void ShowDownloadPopup(const std::string& bundleId) { ShowPopup(bundleId); }

protected:
    BaseCrossPromotionManager() = default;

private:
    // Whether the stored text of collected rewards holds the id as one of its comma-split pieces.
    static bool Holds(std::string_view stored, std::string_view bundleId);

    std::vector<CrossPromotionAction> _actions;
};

}  // namespace Velmo::Ostrel::Tools
