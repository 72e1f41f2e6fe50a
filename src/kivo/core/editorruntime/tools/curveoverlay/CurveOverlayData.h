/*
 * Holds a named set of curves and point series with their labels, colours and scale settings as
 * one read-only value. The constructor takes its lists by value and moves them in, so a caller can
 * hand over temporaries without copying their elements. Nothing here computes or checks: lists of
 * different lengths are stored as given, and no scale is applied to the points.
 */
#pragma once
// Curves and data points the editor draws over each other, one name and colour per curve.

#include <string>
#include <utility>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Kivo::Core::EditorRuntime::Tools::CurveOverlay {

// The fields are const, so an object can be copied but not assigned to, and moving one copies its
// lists.
struct CurveOverlayData {
    // Empty arrays stand for none.
    explicit CurveOverlayData(std::string name, std::vector<Platform::AnimationCurve> curves = {},
                              std::vector<std::vector<Platform::Vector2>> dataPoints = {},
                              std::vector<std::string> names = {}, std::vector<Platform::Color> colors = {},
                              std::vector<std::vector<std::string>> dataPointNames = {},
                              std::vector<std::vector<Platform::Color>> dataPointColors = {}, float scaleX = 1,
                              float scaleY = 1, bool isDataPointsNormalized = true, bool isScaled = false)
        : Name(std::move(name)),
          Curves(std::move(curves)),
          DataPoints(std::move(dataPoints)),
          Names(std::move(names)),
          Colors(std::move(colors)),
          DataPointNames(std::move(dataPointNames)),
          DataPointColors(std::move(dataPointColors)),
          ScaleX(scaleX),
          ScaleY(scaleY),
          IsDataPointsNormalized(isDataPointsNormalized),
          IsScaled(isScaled) {}

    const std::string Name;
    const std::vector<Platform::AnimationCurve> Curves;
    const std::vector<std::vector<Platform::Vector2>> DataPoints;
    const std::vector<std::string> Names;
    const std::vector<Platform::Color> Colors;
    const std::vector<std::vector<std::string>> DataPointNames;
    const std::vector<std::vector<Platform::Color>> DataPointColors;
    // Both factors default to 1 and are kept as given even when IsScaled is false.
    const float ScaleX;
    const float ScaleY;
    const bool IsDataPointsNormalized;
    const bool IsScaled;
};

}  // namespace Kivo::Core::EditorRuntime::Tools::CurveOverlay
