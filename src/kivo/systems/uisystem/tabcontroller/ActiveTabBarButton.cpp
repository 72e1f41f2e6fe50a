/*
 * Both parts are measured once and then resized by a single tween, so they grow in step.
 * Initialize has to run before the first PlayActivationAnimation, because each tween step
 * interpolates between the sizes it stored.
 */
#include "kivo/systems/uisystem/tabcontroller/ActiveTabBarButton.h"

#include <algorithm>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::UISystem::TabController {

void ActiveTabBarButton::Initialize() {
    _topPartSize = TopPart_->SizeDelta();
    _topPartTargetSize = _topPartSize * ScaleFactor_;
    _bottomPartWidth = BottomPart_->SizeDelta().x;
    _bottomPartHeight = BottomPart_->SizeDelta().y;
    _bottomTargetWidth = _bottomPartWidth * ScaleFactor_;
}

void ActiveTabBarButton::PlayActivationAnimation() {
    _tweenHandle.Cancel();
    // The callback holds a Ref and checks it on each step, so a step that comes after the
    // component is gone does nothing.
    Platform::Ref<ActiveTabBarButton> self(this);
    TweenSystem::Tweens::Tween01 growth(Duration_, Ease_, [self](float t) {
        if (ActiveTabBarButton* live = self.GetOrNull()) live->Apply(t);
    });
    _tweenHandle = TweenSystem::Main::TweenAdmin::AddTween(growth);
}

void ActiveTabBarButton::Apply(float t) {
    // Keeps both parts between base and target size: from 100 wide with a factor of 1.5, t = 1.1
    // still gives 150.
    t = std::clamp(t, 0.0f, 1.0f);
    if (Platform::RectTransform* top = TopPart_.GetOrNull())
        top->SetSizeDelta(_topPartSize + (_topPartTargetSize - _topPartSize) * t);
    if (Platform::RectTransform* bottom = BottomPart_.GetOrNull())
        bottom->SetSizeDelta({_bottomPartWidth + (_bottomTargetWidth - _bottomPartWidth) * t, _bottomPartHeight});
}

void ActiveTabBarButton::OnValidate() {
    if (!RectTransform_.IsAlive())
        RectTransform_ = Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(GetTransform()));
}

float ActiveTabBarButton::Width() const {
    // This is the live rect, so the value changes during a growth.
    const Platform::RectTransform* bottom = BottomPart_.GetOrNull();
    return bottom ? bottom->GetRect().width : 0.0f;
}

}  // namespace Kivo::Systems::UISystem::TabController
