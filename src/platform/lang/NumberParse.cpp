#include "platform/lang/NumberParse.h"
#include "platform/lang/AsciiText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace Platform::NumberParse {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view CurrencySign = "\xC2\xA4";

// More significant digits than any double needs to round correctly; a longer tail only matters
// through whether it is zero, which one sticky digit keeps.
constexpr std::size_t MaxDigits = 800;
// Far past every range; keeps the arithmetic on the scale in bounds for any text length.
constexpr int ScaleLimit = 1'000'000;

// A number text taken apart: 0.<digits> times ten to the scale, with its sign.
struct Parsed {
    std::array<char, MaxDigits + 1> digits;
    std::size_t count = 0;  // significant digits, without leading or trailing zeros
    int scale = 0;
    bool negative = false;
};

class Scanner {
public:
    Scanner(std::string_view text, NumberStyles styles) : _text(text), _styles(styles) {}

    // The state machine of the language library's number parser.
    bool Scan(Parsed& number) {
        if (!Leading(number)) return false;
        if (!Digits(number)) return false;
        Exponent(number);
        if (!Trailing(number)) return false;
        // What is left may only be NUL characters.
        return std::all_of(_text.begin() + static_cast<std::ptrdiff_t>(_pos), _text.end(), [](char c) { return c == 0; });
    }

private:
    enum State : unsigned { Sign = 1, Parens = 2, Currency = 4, SeenDigits = 8, NonZero = 16, Decimal = 32 };

    char At() const { return _pos < _text.size() ? _text[_pos] : '\0'; }
    bool Allows(NumberStyles flag) const { return HasStyle(_styles, flag); }
    bool AtCurrency() const {
        return Allows(NumberStyles::AllowCurrencySymbol) && !_currencySeen && _text.substr(_pos, 2) == CurrencySign;
    }

    bool Leading(Parsed& number) {
        for (;; ) {
            const char c = At();
            // A blank after the sign is not skipped (unless a currency sign came between).
            if (IsWhite(c) && Allows(NumberStyles::AllowLeadingWhite) && (!(_state & Sign) || (_state & Currency))) {
                ++_pos;
            } else if (Allows(NumberStyles::AllowLeadingSign) && !(_state & Sign) && (c == '+' || c == '-')) {
                _state |= Sign;
                number.negative = c == '-';
                ++_pos;
            } else if (c == '(' && Allows(NumberStyles::AllowParentheses) && !(_state & Sign)) {
                _state |= Sign | Parens;
                number.negative = true;
                ++_pos;
            } else if (AtCurrency()) {
                _state |= Currency;
                _currencySeen = true;
                _pos += CurrencySign.size();
            } else {
                return true;
            }
        }
    }

    bool Digits(Parsed& number) {
        bool truncated = false;
        std::size_t kept = 0;  // digits stored, trailing zeros included
        for (;; ++_pos) {
            const char c = At();
            if (IsDigit(c)) {
                _state |= SeenDigits;
                if (c != '0' || (_state & NonZero)) {
                    if (kept < MaxDigits) {
                        number.digits[kept++] = c;
                        if (c != '0') number.count = kept;
                    } else if (c != '0') {
                        truncated = true;
                    }
                    if (!(_state & Decimal) && number.scale < ScaleLimit) ++number.scale;
                    _state |= NonZero;
                } else if ((_state & Decimal) && number.scale > -ScaleLimit) {
                    --number.scale;
                }
            } else if (c == '.' && Allows(NumberStyles::AllowDecimalPoint) && !(_state & Decimal)) {
                _state |= Decimal;
            } else if (c == ',' && Allows(NumberStyles::AllowThousands) && (_state & SeenDigits) &&
                       !(_state & Decimal)) {
                // A thousands separator: nothing to keep.
            } else {
                break;
            }
        }
        if (truncated) {
            number.count = kept;
            number.digits[number.count++] = '1';
        }
        return (_state & SeenDigits) != 0;
    }

    void Exponent(Parsed& number) {
        const char c = At();
        if ((c != 'e' && c != 'E') || !Allows(NumberStyles::AllowExponent)) return;
        const std::size_t start = _pos++;
        bool negative = false;
        if (At() == '+' || At() == '-') negative = _text[_pos++] == '-';
        if (!IsDigit(At())) {
            _pos = start;  // not an exponent after all; what follows decides
            return;
        }
        int exponent = 0;
        for (; IsDigit(At()); ++_pos) exponent = std::min(exponent * 10 + (At() - '0'), 99'999);
        number.scale += negative ? -exponent : exponent;
    }

    bool Trailing(Parsed& number) {
        for (;; ) {
            const char c = At();
            if (IsWhite(c) && Allows(NumberStyles::AllowTrailingWhite)) {
                ++_pos;
            } else if (Allows(NumberStyles::AllowTrailingSign) && !(_state & Sign) && (c == '+' || c == '-')) {
                _state |= Sign;
                number.negative = c == '-';
                ++_pos;
            } else if (c == ')' && (_state & Parens)) {
                _state &= ~static_cast<unsigned>(Parens);
                ++_pos;
            } else if (AtCurrency()) {
                _currencySeen = true;
                _pos += CurrencySign.size();
            } else {
                return !(_state & Parens);
            }
        }
    }

    std::string_view _text;
    NumberStyles _styles;
    std::size_t _pos = 0;
    unsigned _state = 0;
    bool _currencySeen = false;
};

// The magnitude of a whole number, or none when it has a fraction or passes 64 bits.
std::optional<std::uint64_t> Magnitude(const Parsed& number) {
    if (number.count == 0) return 0;
    if (number.scale < static_cast<int>(number.count) || number.scale > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < number.scale; ++i) {
        const auto digit = static_cast<std::uint64_t>(i < static_cast<int>(number.count) ? number.digits[static_cast<std::size_t>(i)] - '0' : 0);
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool ScanNumber(std::string_view text, NumberStyles styles, Parsed& number) {
    return Scanner(text, styles).Scan(number);
}

using AsciiText::EqualsIgnoringCase;

std::optional<double> SpecialWord(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(text, "Infinity") || EqualsIgnoringCase(text, "+Infinity")) return infinity;
    if (EqualsIgnoringCase(text, "-Infinity")) return -infinity;
    if (EqualsIgnoringCase(text, "NaN") || EqualsIgnoringCase(text, "+NaN") || EqualsIgnoringCase(text, "-NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// -?digits[.digits][(e|E)[sign]digits]: the common form, which the standard reader takes as it is.
bool IsPlain(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos == start) return false;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = ++pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        if (pos == fraction) return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        if (++pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exponent = pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        if (pos == exponent) return false;
    }
    return pos == text.size();
}

double ToDouble(const Parsed& number) {
    double magnitude = 0;
    if (number.count > 0) {
        // 0.<digits>e<scale>
        std::string text = "0.";
        text.append(number.digits.data(), number.count);
        text.push_back('e');
        text.append(std::to_string(number.scale));
        auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        if (result.ec == std::errc::result_out_of_range)
            magnitude = number.scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles) {
    Parsed number;
    if (!ScanNumber(text, styles, number)) return std::nullopt;
    const std::optional<std::uint64_t> magnitude = Magnitude(number);
    if (!magnitude) return std::nullopt;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (*magnitude > (number.negative ? max + 1 : max)) return std::nullopt;
    if (!number.negative || *magnitude == 0) return static_cast<std::int64_t>(*magnitude);
    return -static_cast<std::int64_t>(*magnitude - 1) - 1;
}

std::optional<std::uint64_t> TryParseUInt64(std::string_view text, NumberStyles styles) {
    Parsed number;
    if (!ScanNumber(text, styles, number)) return std::nullopt;
    const std::optional<std::uint64_t> magnitude = Magnitude(number);
    if (!magnitude || (number.negative && *magnitude != 0)) return std::nullopt;
    return magnitude;
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles) {
    if (HasStyle(styles, NumberStyles::AllowLeadingSign) && HasStyle(styles, NumberStyles::AllowDecimalPoint) &&
        HasStyle(styles, NumberStyles::AllowExponent) && IsPlain(text)) {
        double value = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc()) return value;
    }
    Parsed number;
    if (ScanNumber(text, styles, number)) return ToDouble(number);
    return SpecialWord(text);
}

}  // namespace Platform::NumberParse
