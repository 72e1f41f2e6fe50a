#pragma once
// The radial-fill shader, as a UI image's material names it: an image whose material has this
// name shows its picture only on the wedge clockwise from the picture's top over the material's
// "_FillAmount" of a turn (RadialWedge.h): nothing at 0, the whole picture at 1. A progress ring
// animates the amount.

#include <string_view>

namespace Platform::RadialFillShader {

inline constexpr std::string_view Name = "UI/RadialFill";
inline constexpr std::string_view FillAmount = "_FillAmount";

}  // namespace Platform::RadialFillShader
