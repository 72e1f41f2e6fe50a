#pragma once
// How the accessors order two values of a tracked key: integers by their value, floats equal
// within the smallest positive float, texts ordinally by UTF-16 code units.

#include <cstdint>
#include <string_view>

namespace Velmo::Ostrel::Tools::Cloud::ValueComparison {

// -1, 0 or 1. Unlike a difference, it cannot overflow: 2147483647 is above -1.
std::int32_t Compare(std::int32_t a, std::int32_t b);
// 0 when |a - b| is at most the smallest positive float, else 1 when a > b, else -1.
std::int32_t Compare(float a, float b);
std::int32_t Compare(std::string_view a, std::string_view b);

}  // namespace Velmo::Ostrel::Tools::Cloud::ValueComparison
