/*
 * Each stack is arranged independently, so a list that is gone on one side leaves the other
 * arranged.
 */
#include "game/ui/common/ActivatorContainer.h"

namespace ZuvodoRazidav::UI::Common {

void ActivatorContainer::CalculateAndArrangeContent() {
    if (auto* left = LeftContainer_.GetOrNull()) left->CalculateAndArrangeContent();
    if (auto* right = RightContainer_.GetOrNull()) right->CalculateAndArrangeContent();
}

}  // namespace ZuvodoRazidav::UI::Common
