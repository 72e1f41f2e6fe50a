#pragma once
// How an arc flight moves: its timing, the progress curve of each position axis, a sideways and a
// vertical bulge with their shapes over the flight, an extra scale on top of the start-to-target
// scale, a turn about z, and optionally x and y scale shaped apart.

#include "kivo/core/types/AnimationCurveWrapper.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

struct ArcTweenSettings {
    using Curve = Core::Types::AnimationCurveWrapper;

    // Every field zero (the eases linear, the flags off).
    ArcTweenSettings() = default;
    ArcTweenSettings(float duration, Curve horizontalOvershootEase, float horizontalOvershootAmount,
                     Curve verticalOvershootEase, float verticalOvershootAmount, Curve posEaseX, Curve posEaseY,
                     Curve scaleEase, Curve rotationEase, float rotationAmount, float offsetScaleAmount,
                     float delay = 0, bool nonUniformScale = false, Curve nonUniformScaleEaseX = {},
                     Curve nonUniformScaleEaseY = {}, bool verticalOvershootAdjustToDirection = true);

    // One second on a straight line with linear progress: no bulge, no extra scale, no turn.
    static ArcTweenSettings Default();

    ArcTweenSettings WithDuration(float duration) const;
    ArcTweenSettings WithDelay(float delay) const;

    float Duration = 0;
    float Delay = 0;
    Curve PosEaseX;
    Curve PosEaseY;
    // World units; the sign follows the direction of travel in x.
    float HorizontalOvershootAmount = 0;
    Curve HorizontalOvershootEase;
    // World units; the sign follows the direction of travel in y when
    // VerticalOvershootAdjustToDirection is set.
    float VerticalOvershootAmount = 0;
    Curve VerticalOvershootEase;
    bool VerticalOvershootAdjustToDirection = false;
    float OffsetScaleAmount = 0;
    Curve ScaleEase;
    // Degrees about z at the end of the flight.
    float RotationAmount = 0;
    Curve RotationEase;
    bool NonUniformScale = false;
    Curve NonUniformScaleEaseX;
    Curve NonUniformScaleEaseY;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
