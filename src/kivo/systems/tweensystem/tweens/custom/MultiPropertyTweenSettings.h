#pragma once
// An authored animation of a UI object: which channels play (canvas-group opacity, local x and
// y, rotation about z, uniform or per-axis scale), each on its own curve over the normalised
// time, each relative to the value the object had when the tween was built or absolute, and
// whether it loops until cancelled. The ease of TweenSettings is carried but never applied: the
// curves get the normalised time directly.

#include <vector>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/ValueCurve.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

struct MultiPropertyTweenSettings {
    // 1 s, linear, no delay; position and scale relative; nothing else set and no curves.
    static MultiPropertyTweenSettings Default();

    // Only the uniform scale, along the keys as absolute values, so a restart over a running
    // tween still ends at rest.
    static MultiPropertyTweenSettings UniformScaleAlong(float duration, std::vector<Platform::Keyframe> keys);

    MultiPropertyTweenSettings WithDuration(float duration) const;
    MultiPropertyTweenSettings WithDelay(float delay) const;

    ::Kivo::Systems::TweenSystem::TweenSettings TweenSettings;
    // Restart after each cycle and never finish.
    bool Loop = false;

    bool TweenOpacity = false;
    // Add the curve to the group's alpha at build time instead of to 0.
    bool OpacityIsRelative = false;
    ValueCurve OpacityCurve;

    // Add the curves to the local position at build time instead of to 0.
    bool PositionIsRelative = false;
    bool TweenPosX = false;
    ValueCurve PosXCurve;
    bool TweenPosY = false;
    ValueCurve PosYCurve;

    // Degrees about z.
    bool TweenRotZ = false;
    bool RotationIsRelative = false;
    ValueCurve RotZCurve;

    bool ScaleIsRelative = false;
    // x and y from UniformScaleCurve; the per-axis flags are then not consulted.
    bool UniformScale = false;
    ValueCurve UniformScaleCurve;
    bool TweenScaleX = false;
    ValueCurve ScaleXCurve;
    bool TweenScaleY = false;
    ValueCurve ScaleYCurve;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
