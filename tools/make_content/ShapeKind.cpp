#include "make_content/ShapeKind.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Spyglade::Tools {

using Platform::Vector2;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float radians = degrees * Pi / 180;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// Points of an arc from one angle to another (degrees, either way round), both ends included.
void Arc(Outline& points, Vector2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) points.push_back(OnCircle(centre, radius, from + (to - from) * i / steps));
}

Outline Circle(Vector2 centre, float radius, int steps = 48) {
    Outline points;
    for (int i = 0; i < steps; ++i) points.push_back(OnCircle(centre, radius, 360.f * i / steps));
    return points;
}

Outlines Star() {
    Outline points;
    for (int i = 0; i < 10; ++i) points.push_back(OnCircle({0, -0.05f}, i % 2 == 0 ? 0.95f : 0.4f, 90 + 36.f * i));
    return {points};
}

Outlines Crescent() {
    // The outer circle less a circle moved right: the outer arc round the left from one point where
    // the circles cross to the other, then the inner arc back between them, inside the outer one.
    const Vector2 inner{0.4f, 0};
    const float outerRadius = 0.9f, innerRadius = 0.75f;
    const float crossX = (outerRadius * outerRadius - innerRadius * innerRadius + inner.x * inner.x) / (2 * inner.x);
    const float crossY = std::sqrt(outerRadius * outerRadius - crossX * crossX);
    const float outerAngle = std::atan2(crossY, crossX) * 180 / Pi;
    const float innerAngle = std::atan2(crossY, crossX - inner.x) * 180 / Pi;
    Outline points;
    Arc(points, {0, 0}, outerRadius, outerAngle, 360 - outerAngle, 40);
    const int steps = 30;
    for (int i = 1; i < steps; ++i)
        points.push_back(OnCircle(inner, innerRadius, (360 - innerAngle) + (2 * innerAngle - 360) * i / steps));
    return {points};
}

Outlines Key() {
    // A round bow on the left with a keyhole, a shaft to the right with two teeth below.
    const Vector2 bow{-0.5f, 0.15f};
    const float radius = 0.4f, shaftHalf = 0.1f;
    const float meet = std::asin(shaftHalf / radius) * 180 / Pi;
    const float top = bow.y + shaftHalf, bottom = bow.y - shaftHalf;
    Outline outer;
    Arc(outer, bow, radius, meet, 360 - meet, 40);
    for (Vector2 p : {Vector2{0.45f, bottom}, Vector2{0.45f, bottom - 0.3f}, Vector2{0.6f, bottom - 0.3f},
                      Vector2{0.6f, bottom}, Vector2{0.72f, bottom}, Vector2{0.72f, bottom - 0.22f},
                      Vector2{0.86f, bottom - 0.22f}, Vector2{0.86f, bottom}, Vector2{0.95f, bottom}, Vector2{0.95f, top}})
        outer.push_back(p);
    // The outline closes back to where the arc began, where the shaft's top meets the bow.
    return {outer, Circle(bow, 0.15f, 24)};
}

Outlines Leaf() {
    // Two bowed sides from the stem up to the tip, leaning to the right.
    Outline points;
    const int steps = 24;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < steps; ++i) {
            const float t = side == 0 ? static_cast<float>(i) / steps : 1 - static_cast<float>(i) / steps;
            const float width = 0.55f * std::pow(std::max(0.f, std::sin(Pi * t)), 0.8f) * (side == 0 ? 1 : -1);
            const Vector2 along{0, -0.95f + 1.9f * t};
            points.push_back(along + Vector2{width, 0});
        }
    return {Placed(points, {0, 0}, 1, -30)};
}

Outlines Mushroom() {
    // A domed cap over a short stem, as one outline: the stem's sides meet the cap's flat rim.
    Outline points{{-0.25f, -0.95f}, {0.25f, -0.95f}, {0.3f, -0.05f}, {0.95f, -0.05f}};
    Arc(points, {0, -0.05f}, 0.95f, 0, 180, 36);
    points.push_back({-0.3f, -0.05f});
    return {points};
}

Outlines Make(ShapeKind shape) {
    switch (shape) {
        case ShapeKind::Circle: return {Circle({0, 0}, 0.9f)};
        case ShapeKind::Ring: return {Circle({0, 0}, 0.9f), Circle({0, 0}, 0.5f)};
        case ShapeKind::Triangle: return {{OnCircle({0, -0.1f}, 0.95f, 90), OnCircle({0, -0.1f}, 0.95f, 210), OnCircle({0, -0.1f}, 0.95f, 330)}};
        case ShapeKind::Square: return {{{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}}};
        case ShapeKind::Star: return Star();
        case ShapeKind::Crescent: return Crescent();
        case ShapeKind::Key: return Key();
        case ShapeKind::Leaf: return Leaf();
        case ShapeKind::Mushroom: return Mushroom();
    }
    return {};
}

}  // namespace

std::string ShapeName(ShapeKind shape) {
    switch (shape) {
        case ShapeKind::Circle: return "Circle";
        case ShapeKind::Ring: return "Ring";
        case ShapeKind::Triangle: return "Triangle";
        case ShapeKind::Square: return "Square";
        case ShapeKind::Star: return "Star";
        case ShapeKind::Crescent: return "Crescent";
        case ShapeKind::Key: return "Key";
        case ShapeKind::Leaf: return "Leaf";
        case ShapeKind::Mushroom: return "Mushroom";
    }
    return "Shape";
}

Platform::Color ShapeColor(ShapeKind shape) {
    auto rgb = [](int r, int g, int b) { return Platform::Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
    switch (shape) {
        case ShapeKind::Circle: return rgb(220, 60, 60);
        case ShapeKind::Ring: return rgb(240, 140, 30);
        case ShapeKind::Triangle: return rgb(50, 110, 225);
        case ShapeKind::Square: return rgb(30, 165, 170);
        case ShapeKind::Star: return rgb(250, 205, 40);
        case ShapeKind::Crescent: return rgb(150, 90, 210);
        case ShapeKind::Key: return rgb(185, 130, 60);
        case ShapeKind::Leaf: return rgb(90, 185, 60);
        case ShapeKind::Mushroom: return rgb(200, 45, 40);
    }
    return rgb(128, 128, 128);
}

const Outlines& ShapeOutlines(ShapeKind shape) {
    // Every shape's, the mushroom (outside AllShapes) last.
    constexpr std::size_t count = static_cast<std::size_t>(ShapeKind::Mushroom) + 1;
    static const std::array<Outlines, count> outlines = [] {
        std::array<Outlines, count> made;
        for (std::size_t i = 0; i < count; ++i) made[i] = Make(static_cast<ShapeKind>(i));
        return made;
    }();
    return outlines[static_cast<std::size_t>(shape)];
}

}  // namespace Spyglade::Tools
