#pragma once
// Slides a screen's edge element in from just beyond the screen edge of its choice, or out again.
// The owning screen calls InitializeStartPos once when it initializes (the in- and out-positions
// are fixed then; later layout changes are not followed) and AnimateIn or AnimateOut when it
// shows, hides or re-arranges. Destroying the component cancels its running slide. Main thread.

#include <optional>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::UI::Common {

class EnterScreenViewControllerChild : public Platform::Component {
public:
    enum class Direction : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // Records the element's local position as its place and computes the off-screen one from its
    // oriented world corners (screen pixels), the root canvas's pixel size and its scale factor. A
    // second call logs "<name> already initialized" and changes nothing. A direction outside the
    // four throws ArgumentOutOfRangeException; the Bottom slide of a canvas seen through a camera
    // needs the UI system's overlay canvas and throws InvalidOperationException without it.
    void InitializeStartPos();
    // Cancels a running slide. Not animated: the element goes home at once. Animated: it goes to
    // the out-position at once and slides home over Duration along its axis, after customDelay
    // when given, else after Delay.
    void AnimateIn(bool isAnimated, std::optional<float> customDelay = std::nullopt);
    // The mirror image: to the out-position at once, or a slide there from home.
    void AnimateOut(bool isAnimated, std::optional<float> customDelay = std::nullopt);

    bool IsInitialized() const { return _isInitialized; }
    const Platform::Vector3& InPosition() const { return _inPositionY; }
    const Platform::Vector3& OutPosition() const { return _outPosition; }

    // --- Designer settings ---
    void SetRectTransform(Platform::RectTransform* rectTransform) { RectTransform_ = rectTransform; }
    // None: the outermost canvas above the element.
    void SetRootCanvas(Platform::UI::Canvas* canvas) { RootCanvas_ = canvas; }
    void SetDirection(Direction direction) { Direction_ = direction; }
    void SetEase(Kivo::Core::Types::AnimationCurveWrapper ease) { Ease_ = std::move(ease); }
    float Duration() const { return Duration_; }
    void SetDuration(float seconds) { Duration_ = seconds; }
    float Delay() const { return Delay_; }
    void SetDelay(float seconds) { Delay_ = seconds; }

protected:
    void OnDestroy() override;

private:
    Platform::RectTransform& Element() const;
    Platform::UI::Canvas& Canvas() const;
    void Slide(const Platform::Vector3& from, const Platform::Vector3& to, bool isAnimated, std::optional<float> customDelay);

    Platform::Ref<Platform::RectTransform> RectTransform_;
    Platform::Ref<Platform::UI::Canvas> RootCanvas_;
    Direction Direction_ = Direction::Left;
    Kivo::Core::Types::AnimationCurveWrapper Ease_ = Kivo::Core::Vendor::Ease::Linear;
    float Duration_ = 0.3f;
    float Delay_ = 0;

    Platform::Vector3 _inPositionY;
    Platform::Vector3 _outPosition;
    Kivo::Systems::TweenSystem::Tweens::AxisMask _bitmask = Kivo::Systems::TweenSystem::Tweens::AxisMask::X;
    bool _isInitialized = false;
    Kivo::Systems::TweenSystem::Main::TweenHandle _tweenPosition;
};

}  // namespace ZuvodoRazidav::UI::Common
