#pragma once
// The on-screen compass of a running compass skill: an arrow that turns towards the target with a
// damped spring, an optional inner arrow (a child of the arrow) on a softer spring, a fade to
// FadeAlpha while the target is within FadeDistance world units, and a looping warning animation
// of the icon near the end. The compass skill instantiates it once under the main canvas and
// drives it each frame with the world vector from the camera to the target. Zero directions
// (squared length below 1e-10) change nothing. Main thread; UpdateDirection allocates nothing.

#include <optional>
#include <string_view>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class CompassView : public Platform::Component {
public:
    static constexpr std::string_view TemplateName = "CompassView";
    // The shipped view: an arrow with an inner arrow, the icon and a canvas group.
    static void RegisterTemplate();

    Platform::Ref<Platform::Transform> Compass_;
    float CompassSpringStrength_ = 45;
    float CompassDamping_ = 6;
    Platform::Ref<Platform::Transform> InnerArrow_;
    float InnerArrowSpringStrength_ = 20;
    float InnerArrowDamping_ = 3;
    Platform::Ref<Platform::Transform> CompassIcon_;
    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup_;
    float IconInitialScale_ = 0.4f;
    Kivo::Systems::TweenSystem::TweenSettings ShowTween_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.25f);
    Kivo::Systems::TweenSystem::TweenSettings HideTween_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.25f);
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings WarningTween_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    float WarningTime_ = 3;
    float FadeDistance_ = 3;
    float FadeAlpha_ = 0.3f;
    Kivo::Systems::TweenSystem::TweenSettings FadeTween_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.2f);

    float WarningTime() const { return WarningTime_; }

    // The duration is not used.
    void Show(Platform::Vector2 initialDirection, float duration);
    void UpdateDirection(Platform::Vector2 direction);
    // Once per showing; while paused it starts at the resume.
    void StartWarning();
    // True stops the show, hide and warning animations where they are; false resumes the warning.
    void SetPaused(bool paused);
    void Hide();

    float CompassAngle() const { return _compassAngle; }
    float InnerArrowAngle() const { return _innerArrowAngle; }
    bool InWarningPhase() const { return _inWarningPhase; }
    bool IsFaded() const { return _isFaded; }
    bool IsPaused() const { return !_animCts.has_value(); }

    // atan2(y, x) in degrees minus 90: straight up is 0.
    static float DirectionToAngle(Platform::Vector2 direction);
    static bool IsZero(Platform::Vector2 direction) { return direction.SqrMagnitude() < 1e-10f; }
    // One step of the angle's spring towards target along the shorter way round (a half turn goes
    // the positive way).
    static void SpringStep(float& angle, float& velocity, float target, float strength, float damping, float dt);

protected:
    void OnDestroy() override;

private:
    void ApplyRotations();
    Platform::Task<> WarningLoop(Platform::CancellationToken token);
    Platform::CancellationToken AnimationToken();

    float _compassAngle = 0;
    float _compassVel = 0;
    float _innerArrowAngle = 0;
    float _innerArrowVel = 0;
    bool _inWarningPhase = false;
    bool _isFaded = false;
    Kivo::Systems::TweenSystem::Main::TweenHandle _fadeTweenHandle;
    std::optional<Platform::CancellationTokenSource> _animCts{std::in_place};
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
