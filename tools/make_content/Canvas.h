#pragma once
// A picture the generator paints: width × height RGBA pixels, straight alpha, the lower-left pixel
// first and y upwards (as textures and world space have it), painted with anti-aliased polygons.
// Coordinates are in pixels from the lower-left corner of the picture.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Color32.h"

namespace Spyglade::Tools {

using Outline = std::vector<Platform::Vector2>;
using Outlines = std::vector<Outline>;

class Canvas {
public:
    // Transparent; throws std::invalid_argument for a side below 1.
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Platform::Color32 At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // Every pixel from `bottom` at the lowest row to `top` at the highest.
    void VerticalGradient(Platform::Color bottom, Platform::Color top);
    // Every pixel from `centre` at the middle to `edge` at the corners.
    void RadialGradient(Platform::Color centre, Platform::Color edge);
    // Blends the colour over what the outlines enclose by the even-odd rule (an outline inside
    // another cuts a hole), with edges covered in proportion: four samples per pixel upwards, the
    // exact overlap across.
    void FillPolygons(const Outlines& outlines, Platform::Color color);
    // Blends a band `width` pixels wide along every outline.
    void StrokePolygons(const Outlines& outlines, float width, Platform::Color color);
    // Scales the colour of every pixel by a factor going from `bottom` at the lowest row to `top`
    // at the highest (alpha stays).
    void Shade(float bottom, float top);

    // The picture as PNG bytes (no time or text chunks: the same picture gives the same bytes).
    std::string Png() const;

private:
    void Blend(int x, int y, const Platform::Color& color, float coverage);

    int _width;
    int _height;
    std::vector<Platform::Color32> _pixels;
};

// The outline turned by `degrees` about the origin, scaled, then moved to `centre`.
Outline Placed(const Outline& outline, Platform::Vector2 centre, float scale, float degrees);
Outlines Placed(const Outlines& outlines, Platform::Vector2 centre, float scale, float degrees);
// The smallest convex outline around every point of the outlines, anticlockwise, holes and hollows
// filled; no point of it lies on a straight edge between two others.
Outline ConvexHull(const Outlines& outlines);

}  // namespace Spyglade::Tools
