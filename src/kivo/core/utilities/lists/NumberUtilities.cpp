/*
 * Float helpers for rounding, clamping at zero and showing byte counts in mebibytes; ToMbString
 * builds its text on ToMb.
 */
#include "kivo/core/utilities/lists/NumberUtilities.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/lang/FloatText.h"

namespace Kivo::Core::Utilities::TypeUtilities {

namespace {
constexpr float OneOver1024 = 1.0f / 1024.0f;
}

float NumberUtilities::Ceil(float value) { return std::ceil(value); }

// Each factor is a power of two, so typical values scale without rounding: 1572864 becomes 1536,
// then 1.5.
float NumberUtilities::ToMb(float value) { return value * OneOver1024 * OneOver1024; }

std::string NumberUtilities::ToMbString(float value) {
    return fmt::format("{0} MB", Platform::FloatText::ToString(ToMb(value)));
}

float NumberUtilities::Abs(float value) { return std::fabs(value); }

float NumberUtilities::OverZero(float value) { return value > 0.0f ? value : 0.0f; }

}  // namespace Kivo::Core::Utilities::TypeUtilities
