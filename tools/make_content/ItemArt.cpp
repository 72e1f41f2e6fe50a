#include "make_content/ItemArt.h"

#include <cmath>

namespace Spyglade::Tools {

using Platform::Color;

namespace {

// Pixels kept free round the shape for its rim.
constexpr float Margin = 3;
constexpr float RimWidth = 2;

float Half(const ItemKind& kind) { return kind.pixels / 2.f; }
float ShapeScale(const ItemKind& kind) { return Half(kind) - Margin; }

// The shape in the sprite's pixels.
Outlines InPixels(const ItemKind& kind) {
    return Placed(ShapeOutlines(kind.shape), {Half(kind), Half(kind)}, ShapeScale(kind), 0);
}

// The shape's hull in world units about the centre, on a grid of 1/256 so its text stays short.
Outlines HullInWorldUnits(const ItemKind& kind) {
    Outline hull = ConvexHull(Placed(ShapeOutlines(kind.shape), {0, 0}, ShapeScale(kind) / SceneBounds::PixelsPerUnit, 0));
    for (Platform::Vector2& point : hull) {
        point.x = std::round(point.x * 256) / 256;
        point.y = std::round(point.y * 256) / 256;
    }
    return {hull};
}

Color Darker(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

SpriteArt ItemArt::Item(const ItemKind& kind) {
    Canvas canvas(kind.pixels, kind.pixels);
    const Outlines outlines = InPixels(kind);
    canvas.FillPolygons(outlines, kind.color);
    canvas.Shade(0.8f, 1.15f);
    canvas.StrokePolygons(outlines, RimWidth, Darker(kind.color, 0.45f));
    return {canvas.Png(), kind.pixels, kind.pixels, HullInWorldUnits(kind)};
}

SpriteArt ItemArt::Shadow(const ItemKind& kind) {
    Canvas canvas(kind.pixels, kind.pixels);
    const Outlines outlines = InPixels(kind);
    // A soft edge: a wide faint band, then the shape itself.
    canvas.StrokePolygons(outlines, 3, Color{0, 0, 0, 0.15f});
    canvas.FillPolygons(outlines, Color{0, 0, 0, 0.35f});
    return {canvas.Png(), kind.pixels, kind.pixels, HullInWorldUnits(kind)};
}

}  // namespace Spyglade::Tools
