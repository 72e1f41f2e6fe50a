#pragma once
// The screen-space circle mask, as a UI graphic's material names it: a graphic whose material has
// this name is drawn over its rectangle in the material's background colour (times its own colour,
// its alpha and its groups' alpha), transparent inside every circle property whose w is 1. A
// circle is (x, y) its centre and z its radius in screen pixels, the origin at the lower left.

#include <array>
#include <string_view>

namespace Platform::CircleMaskShader {

inline constexpr std::string_view Name = "UI/ScreenSpaceCircleMask";
inline constexpr std::string_view BackgroundColor = "_BackgroundColor";
inline constexpr std::array<std::string_view, 5> Circles{"_Circle0", "_Circle1", "_Circle2", "_Circle3",
                                                         "_Circle4"};

}  // namespace Platform::CircleMaskShader
