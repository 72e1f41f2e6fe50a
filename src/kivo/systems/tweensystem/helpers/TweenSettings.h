#pragma once
// How long a tween runs, how long it waits first and how its progress is eased: the usual way for
// callers and settings assets to describe a tween's timing. Immutable; the With... operations
// return changed copies.

#include "kivo/core/types/AnimationCurveWrapper.h"

namespace Kivo::Systems::TweenSystem {

class TweenSettings {
public:
    TweenSettings() = default;
    TweenSettings(float duration, Core::Types::AnimationCurveWrapper ease, float delay = 0)
        : Duration_(duration), Ease_(std::move(ease)), Delay_(delay) {}

    // 1 second, linear, no delay.
    static TweenSettings Default() { return TweenSettings(1, Core::Vendor::Ease::Linear); }
    static TweenSettings Linear(float duration, float delay = 0) {
        return TweenSettings(duration, Core::Vendor::Ease::Linear, delay);
    }

    float Duration() const { return Duration_; }
    const Core::Types::AnimationCurveWrapper& Ease() const { return Ease_; }
    float Delay() const { return Delay_; }
    float StartToFinishDuration() const { return Duration_ + Delay_; }

    TweenSettings WithDuration(float duration) const { return TweenSettings(duration, Ease_, Delay_); }
    TweenSettings WithDelay(float delay) const { return TweenSettings(Duration_, Ease_, delay); }
    TweenSettings WithEase(Core::Types::AnimationCurveWrapper ease) const {
        return TweenSettings(Duration_, std::move(ease), Delay_);
    }
    TweenSettings ToLinear() const { return WithEase(Core::Vendor::Ease::Linear); }
    // Played `multiplier` times as fast: duration and delay divided by it. A multiplier of 1, or
    // one that is not positive (0 would stretch the tween to infinity), changes nothing.
    TweenSettings WithSpeed(float multiplier) const;

private:
    float Duration_ = 0;
    Core::Types::AnimationCurveWrapper Ease_;
    float Delay_ = 0;
};

}  // namespace Kivo::Systems::TweenSystem
