#pragma once
// Press feedback: while pressed, the target shrinks by a fixed margin of its own rect units (that
// much narrower and that much lower) and on release it springs back to the scale it had at rest.
// Both animations are scale tweens over Duration() with Ease(); the z scale goes to 1 while
// pressed. An additional transform, when set, is scaled to the same values.
//
// Down() while shrinking does nothing; Up() while restoring or before any press does nothing. The
// rest scale is captured at a press that finds no animation running, so a press during the
// release still returns to the true rest scale, and a rest scale changed by the owner (followed by
// CancelAnimation) is picked up at the next press. In manual mode the component's own pointer
// events do nothing; only Down() and Up() act.
//
// The pressed factors come from the target's rect when the component starts; before that they are
// 1 (a press changes nothing visible), and a side of no length keeps the factor 1.

#include <utility>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/types/optional/OptionalObject.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Kivo::Systems::UISystem::Components {

class MarginScaleButton : public Platform::Component,
                          public Platform::UI::IPointerDownHandler,
                          public Platform::UI::IPointerUpHandler {
public:
    // The running animation.
    static constexpr int Shrinking = -1;
    static constexpr int Idle = 0;
    static constexpr int Restoring = 1;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

    void Down();
    void Up();
    // Cancels both animations where they are; nothing runs afterwards.
    void CancelAnimation();
    // The editor's fill-in: the target is the own rect transform when none is set.
    void OnValidate();

    // --- Designer settings ---
    const Core::Types::AnimationCurveWrapper& Ease() const { return Ease_; }
    void SetEase(Core::Types::AnimationCurveWrapper ease) { Ease_ = std::move(ease); }
    float Duration() const { return Duration_; }
    void SetDuration(float duration) { Duration_ = duration; }
    float Margin() const { return Margin_; }
    void SetMargin(float margin) { Margin_ = margin; }
    Platform::RectTransform* TargetTransform() const { return TargetTransform_.GetOrNull(); }
    void SetTargetTransform(Platform::RectTransform* target) { TargetTransform_ = target; }
    void SetAdditionalTransform(Platform::Transform* additional) { AdditionalTransform_ = additional; }
    bool IsManual() const { return IsManual_; }
    void SetIsManual(bool isManual) { IsManual_ = isManual; }

    // --- State ---
    int Direction() const { return _direction; }
    float DownScaleX() const { return _downScaleX; }
    float DownScaleY() const { return _downScaleY; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Cancels the handle's tween and starts one of the transform's scale to endScale.
    static void ScaleTo(TweenSystem::Main::TweenHandle& handle, Platform::Transform& transform,
                        const Platform::Vector3& endScale, float duration,
                        const Core::Types::AnimationCurveWrapper& ease);
    // Scales the additional transform, when there is one, to endScale too.
    void ScaleAdditionalTo(const Platform::Vector3& endScale);
    // Back to idle when the target's animation completes (not when it is cancelled).
    void IdleOnComplete();

    Core::Types::AnimationCurveWrapper Ease_ = Core::Vendor::Ease::OutCubic;
    float Duration_ = 0.15f;
    float Margin_ = 10;
    Platform::Ref<Platform::RectTransform> TargetTransform_;
    Core::Types::Optional::OptionalObject<Platform::Transform> AdditionalTransform_;
    bool IsManual_ = false;

    int _direction = Idle;
    TweenSystem::Main::TweenHandle _tweenHandle;
    TweenSystem::Main::TweenHandle _tweenHandleAdditional;
    float _downScaleX = 1;
    float _downScaleY = 1;
    Core::Types::Optional::OptionalValue<Platform::Vector3> _defaultLocalScale;
};

}  // namespace Kivo::Systems::UISystem::Components
