/*
 * Sets a panel's world height from a target's, doing nothing when the panel is gone.
 */
#include "game/onboarding/TutorialInfoView.h"

#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::Onboarding {

void TutorialInfoView::Show(const Platform::Transform& target) {
    Platform::GameObject* panel = _InfoParent.GetOrNull();
    if (!panel) return;
    Platform::Vector3 position = panel->GetTransform()->Position();
    // A target at 400 with an offset of 85 gives 485.
    position.y = target.Position().y + _Offset;
    panel->GetTransform()->SetPosition(position);
}

}  // namespace ZuvodoRazidav::Onboarding
