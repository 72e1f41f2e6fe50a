#pragma once
// Cross-promotion where no platform part is built: nothing is installed and no page opens.

#include "sdk/promotion/BaseCrossPromotionManager.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionManagerPlaceholder : public BaseCrossPromotionManager {
public:
    void ShowPopup(const std::string&) override {}
    bool IsAppInstalled(const std::string&) override { return false; }
};

}  // namespace Velmo::Ostrel::Tools
