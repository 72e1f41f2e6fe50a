#include "platform/lang/IntegerText.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/object/Exceptions.h"

namespace Platform::IntegerText {

namespace {

[[noreturn]] void Unsupported(std::string_view format) {
    throw ArgumentException(fmt::format("Unsupported integer format \"{}\".", format));
}

std::string Magnitude(std::int32_t value) { return std::to_string(std::llabs(std::int64_t{value})); }

std::string Sign(std::int32_t value) { return value < 0 ? "-" : ""; }

std::string PadLeft(std::string digits, int width) {
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Decimals(int count) { return count > 0 ? "." + std::string(count, '0') : std::string(); }

// A letter followed by nothing or by digits; a precision over 99 is not supported.
bool IsStandard(std::string_view format, std::optional<int>& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (char c : format.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    if (format.size() > 3) Unsupported(format);
    if (format.size() > 1) precision = std::stoi(std::string(format.substr(1)));
    return true;
}

std::string Standard(std::int32_t value, std::string_view format, std::optional<int> precision) {
    switch (format[0]) {
        case 'G':
        case 'g':
            if (precision) break;
            return std::to_string(value);
        case 'D':
        case 'd': return Sign(value) + PadLeft(Magnitude(value), precision.value_or(0));
        case 'N':
        case 'n': return Sign(value) + Grouped(Magnitude(value)) + Decimals(precision.value_or(2));
        case 'F':
        case 'f': return Sign(value) + Magnitude(value) + Decimals(precision.value_or(2));
        case 'X':
        case 'x': {
            const auto pattern = static_cast<std::uint32_t>(value);
            std::string hex = format[0] == 'X' ? fmt::format("{:X}", pattern) : fmt::format("{:x}", pattern);
            return PadLeft(std::move(hex), precision.value_or(0));
        }
        default: break;
    }
    Unsupported(format);
}

// One pass over a custom format, for its shape or for its text.
class CustomFormat {
public:
    explicit CustomFormat(std::string_view format) : _format(format) { Scan(); }

    std::string Write(std::int32_t value) const {
        std::string digits = PadLeft(value == 0 ? std::string() : Magnitude(value), _minDigits);
        if (_grouped) digits = Grouped(digits);
        std::string out = Sign(value);
        int slot = 0;
        bool inFraction = false;
        Walk([&](char c, bool literal) {
            if (literal) return void(out.push_back(c));
            if (c == '.') {
                if (inFraction) return;  // only the first point counts
                if (_integerPlaces == 0) out += digits;  // no integer places: the digits go here
                inFraction = true;
                if (_fractionZeros > 0) out.push_back('.');
            } else if (c == ',') {
                // the grouping is in the digits already
            } else if (inFraction) {
                if (c == '0') out.push_back('0');
            } else {
                out += SlotText(digits, slot++);
            }
        });
        return out;
    }

private:
    // The digits of one integer place, left to right: the first takes every digit the places
    // cannot hold; grouped digits all go to the first place.
    std::string SlotText(const std::string& digits, int slot) const {
        if (_grouped) return slot == 0 ? digits : std::string();
        const int length = static_cast<int>(digits.size());
        const int fromRight = _integerPlaces - 1 - slot;  // this place's index from the right
        if (slot == 0) return length > fromRight ? digits.substr(0, length - fromRight) : std::string();
        const int index = length - 1 - fromRight;
        return index >= 0 ? std::string(1, digits[index]) : std::string();
    }

    template <typename Visit>
    void Walk(Visit visit) const {
        for (std::size_t i = 0; i < _format.size(); ++i) {
            const char c = _format[i];
            if (c == '\'' || c == '"') {
                const std::size_t end = _format.find(c, i + 1);
                if (end == std::string_view::npos) Unsupported(_format);
                for (std::size_t j = i + 1; j < end; ++j) visit(_format[j], true);
                i = end;
            } else if (c == '\\') {
                if (i + 1 < _format.size()) visit(_format[++i], true);
            } else if (c == ';' || c == '%' || _format.substr(i).starts_with("\u2030") || IsExponent(i)) {
                Unsupported(_format);
            } else {
                visit(c, !(c == '0' || c == '#' || c == '.' || c == ','));
            }
        }
    }

    bool IsExponent(std::size_t i) const {
        if (_format[i] != 'E' && _format[i] != 'e') return false;
        std::size_t next = i + 1;
        if (next < _format.size() && (_format[next] == '+' || _format[next] == '-')) ++next;
        return next < _format.size() && _format[next] == '0';
    }

    void Scan() {
        bool inFraction = false;
        bool commaPending = false;
        int firstZero = -1;
        Walk([&](char c, bool literal) {
            if (literal) return;
            if (c == '.') {
                if (commaPending) Unsupported(_format);  // a scaling comma
                inFraction = true;
            } else if (c == ',') {
                if (!inFraction && _integerPlaces > 0) commaPending = true;
            } else if (inFraction) {
                _fractionZeros += c == '0';
            } else {
                if (c == '0' && firstZero < 0) firstZero = _integerPlaces;
                if (commaPending) _grouped = true;
                commaPending = false;
                ++_integerPlaces;
            }
        });
        if (commaPending) Unsupported(_format);  // a scaling comma
        _minDigits = firstZero < 0 ? 0 : _integerPlaces - firstZero;
    }

    std::string_view _format;
    int _integerPlaces = 0;
    int _minDigits = 0;
    int _fractionZeros = 0;
    bool _grouped = false;
};

}  // namespace

std::string ToString(std::int32_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    std::optional<int> precision;
    if (IsStandard(format, precision)) return Standard(value, format, precision);
    return CustomFormat(format).Write(value);
}

}  // namespace Platform::IntegerText
