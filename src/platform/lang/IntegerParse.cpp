#include "platform/lang/IntegerParse.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "platform/object/Exceptions.h"

namespace Platform::IntegerParse {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The magnitude and sign of the text; the magnitude saturates when it leaves 64 bits.
struct Digits {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool saturated = false;
};

Digits Scan(std::string_view original) {
    std::string_view text = Trim(original);
    Digits digits;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        digits.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) throw FormatException(fmt::format("The input string '{}' was not in a correct format.", original));
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    for (char c : text) {
        if (c < '0' || c > '9')
            throw FormatException(fmt::format("The input string '{}' was not in a correct format.", original));
        auto digit = static_cast<std::uint64_t>(c - '0');
        if (digits.magnitude > (limit - digit) / 10) digits.saturated = true;
        if (!digits.saturated) digits.magnitude = digits.magnitude * 10 + digit;
    }
    return digits;
}

template <typename Integer>
Integer Parse(std::string_view text) {
    const Digits digits = Scan(text);
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    const std::uint64_t limit = digits.negative ? max + 1 : max;
    if (digits.saturated || digits.magnitude > limit)
        throw OverflowException(fmt::format("Value '{}' was either too large or too small for an Int{}.", text,
                                            sizeof(Integer) * 8));
    if (!digits.negative || digits.magnitude == 0) return static_cast<Integer>(digits.magnitude);
    // -(magnitude) without overflowing at the type's smallest value.
    return static_cast<Integer>(-static_cast<Integer>(digits.magnitude - 1) - 1);
}

}  // namespace

std::int32_t ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }
std::int64_t ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

}  // namespace Platform::IntegerParse
