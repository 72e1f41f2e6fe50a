#pragma once
// Plays an authored animation on a UI object: opacity, local x and y, rotation about z and scale
// together, each channel on its own curve of the normalised time (see MultiPropertyTweenSettings).
// Start values are taken when the tween is built. Without Loop it finishes at t >= 1 after writing
// the values at exactly 1; with Loop each cycle restarts from the frame the previous one ended in,
// and the tween runs until its handle cancels it.

#include <source_location>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class MultiPropertyTween final : public ITween {
public:
    // An empty tween (the pool's zero value).
    MultiPropertyTween() = default;
    // The canvas group may be absent (or destroyed later): the opacity channel then does nothing.
    // Reading a relative start value from an unset transform throws NullReferenceException.
    MultiPropertyTween(const Platform::Ref<Platform::Transform>& transform,
                       const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                       const MultiPropertyTweenSettings& settings,
                       std::source_location caller = std::source_location::current());

    // Applies time 0 when the delay is exactly 0.
    void Initialize() override;
    bool Update() override;
    // Writes every enabled channel at t (a looping tween keeps a t past 1, others are held at 1);
    // below 0 (or no number) nothing happens. A channel value that is not a finite number leaves
    // that value as it is. An enabled channel without a curve throws NullReferenceException after
    // the channels before it have been written; a destroyed transform throws
    // MissingReferenceException. True once a tween that does not loop reaches 1.
    bool Update(float t);
    // Rebinds to the transform of the object; the canvas group and the start values stay.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return _options.Duration; }
    float Delay() const override { return _options.Delay; }
    void SetDelay(float delay) override;
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { Update(0.0f); }
    void SetEnd() override { Update(1.0f); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    void ApplyOpacity(float t) const;
    void ApplyPosition(Platform::Transform& transform, float t) const;
    void ApplyRotation(Platform::Transform& transform, float t) const;
    void ApplyScale(Platform::Transform& transform, float t) const;
    void StartNextCycle(float t);

    Main::TweenDebugInformation _tweenDebugInformation;
    MultiPropertyTweenSettings _settings;
    Main::TweenOptions<Platform::Ref<Platform::Transform>> _options;
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Main::TweenState _state;
    Platform::Vector3 _startPos;
    Platform::Vector3 _startEuler;
    Platform::Vector3 _startScale;
    float _startAlpha = 0;
    // How far the current cycle's start lies after the tween's start, in seconds.
    float _loopStartTimeOffset = 0;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
