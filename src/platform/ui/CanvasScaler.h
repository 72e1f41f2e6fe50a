#pragma once
// Sets the scale factor of the canvas on its object (a root canvas) from the canvas's pixel size.
//
//   ConstantPixelSize     the factor is scaleFactor, whatever the screen.
//   ScaleWithScreenSize   the factor fits the reference resolution to the pixel size:
//       MatchWidthOrHeight   between the width ratio (match 0) and the height ratio (match 1),
//                            blended in log2 space: 2^lerp(log2(w / rw), log2(h / rh), match),
//                            so 0.5 gives the geometric mean of the two ratios.
//       Expand               the smaller ratio: the whole reference area stays on screen.
//       Shrink               the larger ratio: the reference area covers the screen.
// It also sets the canvas's reference pixels per unit. It applies when enabled, when a setting
// changes, every frame in its Update, and whenever the canvas refreshes (Canvas.h). Disabled, it
// puts the canvas back to a factor of 1. On a nested canvas it does nothing.

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform::UI {

class Canvas;

class CanvasScaler : public Component {
public:
    // The numbers are the engine's.
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode GetUiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // The factor of ConstantPixelSize. Throws ArgumentException unless finite and above 0.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // Throws ArgumentException unless both sides are finite and above 0.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // Clamped to 0..1.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // Throws ArgumentException unless finite and above 0.
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

    // The factor the settings give for a canvas of that many pixels.
    float ScaleFactorFor(Vector2 pixelSize) const;

    // Sets the canvas's scale factor and reference pixels per unit now.
    void Handle();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Canvas* RootCanvasHere() const;

    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace Platform::UI
