#pragma once
// The eight shapes items and decoys are drawn as (and the seasonal event's mushroom, which no
// level picks at random), each with its colour and its outlines in a unit
// square (x and y in -1..1, y upwards). Outlines enclose by the even-odd rule: the ring's and the
// key's inner outlines are holes, as the physics shape's paths are.

#include <array>
#include <string>

#include "make_content/Canvas.h"
#include "platform/render/Color.h"

namespace Spyglade::Tools {

enum class ShapeKind { Circle, Ring, Triangle, Square, Star, Crescent, Key, Leaf, Mushroom };

inline constexpr std::array<ShapeKind, 8> AllShapes{ShapeKind::Circle, ShapeKind::Ring,     ShapeKind::Triangle,
                                                     ShapeKind::Square, ShapeKind::Star,     ShapeKind::Crescent,
                                                     ShapeKind::Key,    ShapeKind::Leaf};

// "Circle", "Ring", ...: the item type's name.
std::string ShapeName(ShapeKind shape);
// The colour items of the shape are filled with.
Platform::Color ShapeColor(ShapeKind shape);
const Outlines& ShapeOutlines(ShapeKind shape);

}  // namespace Spyglade::Tools
