#pragma once
// Greying of UI images by their material: an image whose material has the float "_GrayscaleAmount"
// is drawn with its colour and its picture's texels moved towards their grey (luma) by that amount
// (clamped to 0..1; NaN reads as 0): 0 draws it as it is, 1 all grey. Any material name may carry
// it, as each image holds its own material, greying one image changes no other.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Color32.h"

namespace Platform::GrayscaleShader {

inline constexpr std::string_view GrayscaleAmount = "_GrayscaleAmount";

inline float ClampAmount(float amount) { return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

// The colour moved towards its luma by amount (alpha kept).
inline Color Greyed(const Color& color, float amount) {
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {color.r + (luma - color.r) * amount, color.g + (luma - color.g) * amount,
            color.b + (luma - color.b) * amount, color.a};
}

inline Color32 Greyed(Color32 color, float amount) { return Color32::FromColor(Greyed(color.ToColor(), amount)); }

}  // namespace Platform::GrayscaleShader
