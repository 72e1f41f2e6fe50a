/*
 * Turns the scaler's settings and the root canvas's pixel size into a scale factor and pushes it
 * to that canvas. The setters store their value and then call Handle, as do enabling and each
 * Update. Handle finds the canvas, measures it and applies ScaleFactorFor.
 */
#include "platform/ui/CanvasScaler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

namespace {
// Called before anything is stored, so a rejected value leaves the old setting in place; NaN fails
// the finite test.
void RequirePositive(float value, const char* what) {
    if (!std::isfinite(value) || value <= 0)
        throw ArgumentException(fmt::format("A canvas scaler {0} of {1} is not possible.", what, value));
}
}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    Handle();
}

void CanvasScaler::SetScaleFactor(float factor) {
    RequirePositive(factor, "scale factor");
    _scaleFactor = factor;
    Handle();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    RequirePositive(resolution.x, "reference width");
    RequirePositive(resolution.y, "reference height");
    _referenceResolution = resolution;
    Handle();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _screenMatchMode = mode;
    Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // NaN is no place between the two: take the width.
    _matchWidthOrHeight = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    Handle();
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixels) {
    RequirePositive(pixels, "reference pixels per unit");
    _referencePixelsPerUnit = pixels;
    Handle();
}

// With a reference of 800x600 and 1600x600 pixels the ratios are 2 and 1: Expand gives 1, Shrink
// 2, and a match of 0.5 gives 2^0.5, about 1.41. The divisions rely on the setter keeping both
// reference sides above 0.
float CanvasScaler::ScaleFactorFor(Vector2 pixelSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    const float widthRatio = pixelSize.x / _referenceResolution.x;
    const float heightRatio = pixelSize.y / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

// Null without a canvas on this object or when that canvas is nested, since a nested one takes its
// factor from its root.
Canvas* CanvasScaler::RootCanvasHere() const {
    GameObject* object = GetGameObject();
    auto* canvas = object ? object->GetComponent<Canvas>() : nullptr;
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

// While inactive the setters only store; OnEnable applies what was stored.
void CanvasScaler::Handle() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = RootCanvasHere();
    if (!canvas) return;
    const Vector2 pixels = canvas->PixelRect().Size();
    // A camera that covers no pixels has no size to fit: keep the factor there is.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
    canvas->SetScaleFactor(ScaleFactorFor(pixels));
}

void CanvasScaler::OnEnable() { Handle(); }

// Restores the canvas's own initial values, 1 and 100, not whatever it held before the scaler was
// enabled.
void CanvasScaler::OnDisable() {
    if (Canvas* canvas = RootCanvasHere()) {
        canvas->SetScaleFactor(1);
        canvas->SetReferencePixelsPerUnit(100);
    }
}

void CanvasScaler::Update() { Handle(); }

}  // namespace Platform::UI
