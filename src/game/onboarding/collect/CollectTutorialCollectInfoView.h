#pragma once
// The hand that points at the collect tutorial's target, and its instruction panels. When it
// wakes with both panels set the hand starts hidden, the first panel shown and the second hidden,
// at once. SetHandPosition shows the hand (animated) at the target's screen point plus its offset.

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Onboarding::Collect {

class CollectTutorialCollectInfoView : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> _Hand;
    Platform::Vector2 _HandOffset;
    Platform::Ref<Platform::GameObject> _InfoPanel;
    Platform::Ref<Platform::GameObject> _SecondInfoPanel;

    Platform::GameObject* Hand() const { return _Hand.GetOrNull(); }
    void SetHandPosition(Platform::Vector2 itemPosition);
    // The first panel hidden (animated, awaited), then the second shown; nothing unless both exist.
    Platform::Task<> ShowSecondInfo();

protected:
    void Awake() override;
};

}  // namespace ZuvodoRazidav::Onboarding::Collect
