#pragma once
// A visible UI element with a colour. What is shown is its colour times its tint; the tint is the
// renderer-side colour that cross-fades animate (a button's state colours), so they never change
// the colour a designer or the code set.
//
// CrossFadeColor(target, duration, ignoreTimeScale, useAlpha) moves the tint to target (only its
// red, green and blue when useAlpha is false) over duration seconds of unscaled time
// (ignoreTimeScale) or scaled time. It runs as a routine on the graphic: the tint keeps its value
// at the call, then after Update of each following frame it is the linear blend by the time passed
// over duration, and it is target once duration has passed. A new fade replaces a running one. A
// tint already at target stops any fade and changes nothing; a duration of 0 or less, or a graphic
// whose object is not active, sets the tint at once. Deactivating the object stops a fade where
// it is.

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/task/RoutineHandle.h"

namespace Platform::UI {

class Graphic : public Component {
public:
    static constexpr Color White{1, 1, 1, 1};

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    const Color& TintColor() const { return _tint; }
    // The opacity it is shown with: its colour's alpha times its tint's, times what the canvas
    // groups above it give (CanvasGroup::InheritedAlpha).
    float EffectiveAlpha() const;

    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha);

private:
    Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);

    Color _color = White;
    Color _tint = White;
    RoutineHandle _fade;
};

}  // namespace Platform::UI
