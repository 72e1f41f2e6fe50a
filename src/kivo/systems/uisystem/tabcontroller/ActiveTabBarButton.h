#pragma once
// The highlight behind a tab bar's active button: a top and a bottom part that grow to
// ScaleFactor times their set-up size whenever a tab is activated (the top part in both
// directions, the bottom part in width), each time from the set-up size again.

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Systems::UISystem::TabController {

class ActiveTabBarButton : public Platform::Component {
public:
    // Takes the parts' sizes as they are now as the base sizes. Missing parts throw
    // MissingReferenceException.
    void Initialize();
    // Cancels the running growth and grows both parts from their base sizes over Duration().
    void PlayActivationAnimation();
    // The editor's fill-in: the rect transform is the own one when none is set.
    void OnValidate();

    // The bottom part's width; 0 without a bottom part.
    float Width() const;
    Platform::RectTransform* RectTransform() const { return RectTransform_.GetOrNull(); }

    // --- Designer settings ---
    void SetTopPart(Platform::RectTransform* part) { TopPart_ = Platform::Ref<Platform::RectTransform>(part); }
    void SetBottomPart(Platform::RectTransform* part) { BottomPart_ = Platform::Ref<Platform::RectTransform>(part); }
    void SetRectTransform(Platform::RectTransform* own) { RectTransform_ = Platform::Ref<Platform::RectTransform>(own); }
    float Duration() const { return Duration_; }
    void SetDuration(float duration) { Duration_ = duration; }
    void SetEase(Core::Types::AnimationCurveWrapper ease) { Ease_ = std::move(ease); }
    float ScaleFactor() const { return ScaleFactor_; }
    void SetScaleFactor(float factor) { ScaleFactor_ = factor; }

protected:
    void OnDestroy() override { _tweenHandle.Cancel(); }

private:
    void Apply(float t);

    Platform::Ref<Platform::RectTransform> TopPart_;
    Platform::Ref<Platform::RectTransform> BottomPart_;
    float Duration_ = 0.3f;
    Core::Types::AnimationCurveWrapper Ease_ = Core::Vendor::Ease::InOutSine;
    Platform::Ref<Platform::RectTransform> RectTransform_;
    float ScaleFactor_ = 1.5f;

    Platform::Vector2 _topPartTargetSize;
    float _bottomTargetWidth = 0;
    float _bottomPartHeight = 0;
    Platform::Vector2 _topPartSize;
    float _bottomPartWidth = 0;
    TweenSystem::Main::TweenHandle _tweenHandle;
};

}  // namespace Kivo::Systems::UISystem::TabController
