#pragma once
// The cross-promotion list: one row per related app, in the download, collect or collected look
// by the app's state, refreshed each second (also while the app is paused) without rebuilding the
// rows. The refresh goes with the component.

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/promotion/CrossPromotionField.h"
#include "sdk/promotion/CrossPromotionItem.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionUISetter : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::Transform> crossPromotionLayoutTransform;
    std::shared_ptr<const Platform::Prefab> crossPromotionFieldTemplate;

    const std::vector<CrossPromotionItem>& Items() const { return crossPromotionList; }
    const std::vector<Platform::Ref<CrossPromotionField>>& Fields() const { return crossPromotionFields; }

    void UpdateIfNecessary(float = 0);
    void SetCrossPromotionField(CrossPromotionField& field, const CrossPromotionItem& item);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDownloadLook(CrossPromotionField& field, const std::string& bundleId);
    void ShowCollectLook(CrossPromotionField& field, const std::string& bundleId);
    static void ShowCollectedLook(CrossPromotionField& field);

    std::vector<CrossPromotionItem> crossPromotionList;
    std::vector<Platform::Ref<CrossPromotionField>> crossPromotionFields;
    std::vector<CrossPromotionItem> _fresh;
    Core::PeriodicUpdater::UpdateListener _refresh{"UpdateIfNecessary", this, &CrossPromotionUISetter::UpdateIfNecessary};
};

}  // namespace Velmo::Ostrel::Tools
