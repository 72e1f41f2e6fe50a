#pragma once
// Small conversions of 32-bit floats.

#include <string>

namespace Kivo::Core::Utilities::TypeUtilities {

class NumberUtilities {
public:
    static float Ceil(float value);
    // A byte count as mebibytes; whole mebibytes come out exact.
    static float ToMb(float value);
    // "<ToMb(value)> MB", the number in the default text form of a float.
    static std::string ToMbString(float value);
    static float Abs(float value);
    // The larger of value and 0; NaN gives 0.
    static float OverZero(float value);
};

}  // namespace Kivo::Core::Utilities::TypeUtilities
