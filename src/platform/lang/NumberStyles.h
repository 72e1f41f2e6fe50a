#pragma once
// What a number text may hold besides its digits, as the language library's parsing styles say
// (the values are the library's own).

namespace Platform {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    // Blanks around and a leading sign.
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    // Integer with a decimal point and an exponent.
    Float = Integer | AllowDecimalPoint | AllowExponent,
    // Every one of the above: the most permissive style.
    Any = 511,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace Platform
