/*
 * Converts loosely typed values to text and back, so that admin controls can show and set them
 * whatever their C++ type. In Convert a value of the same type passes through, text goes to the
 * parser installed by Make, and another basic value is first written out by TextOf and then
 * parsed. The parsers end in the Read functions or EnumNumber, which report bad input by throwing.
 * Because text is the bridge between two types, TextOf has to write what those readers accept.
 */
#include "framework/core/admin/AdminValueType.h"

#include <limits>

#include "platform/lang/FloatText.h"
#include "platform/lang/InvariantText.h"
#include "platform/lang/NumberParse.h"
#include "platform/lang/NumberStyles.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Admin {

namespace {

constexpr Platform::NumberStyles IntegerStyle = Platform::NumberStyles::Integer;
constexpr Platform::NumberStyles RealStyle = Platform::NumberStyles::Float | Platform::NumberStyles::AllowThousands;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
bool Holds(const std::any& value) {
    return value.type() == typeid(T);
}

}  // namespace

// An empty value has to stop here, because an enum's _toText uses any_cast, which throws on a
// value of another type or none.
std::string AdminValueType::ToText(const std::any& value) const {
    if (!value.has_value()) return {};
    return _toText(value);
}

// An int 7 becomes a double by way of "7"; an int 1 offered to a bool ends in FormatException,
// since ReadBoolean does not know "1". Kind Other has no parser, so it takes its own type only.
std::any AdminValueType::Convert(const std::any& value) const {
    if (value.type() == *_info) return value;
    if (_parse) {
        if (Holds<std::string>(value)) return _parse(std::any_cast<const std::string&>(value));
        if (Holds<const char*>(value)) return _parse(std::any_cast<const char*>(value));
    }
    // Any basic value becomes text, and a basic value of another type converts through its text.
    if (_kind == Kind::Text && value.has_value()) return std::any(TextOf(value));
    if (_parse && value.has_value() && !Holds<std::string>(value)) {
        const std::string text = TextOf(value);
        // An empty text means that TextOf has no form for the type, which is a failed cast and not
        // a parse error.
        if (!text.empty()) return _parse(text);
    }
    throw Platform::InvalidCastException("The value cannot be converted to " + std::string(_type.Name()) + ".");
}

// std::any matches exact types, with no widening from short to int, so each type needs its own
// line.
std::string AdminValueType::TextOf(const std::any& value) {
    if (Holds<std::string>(value)) return std::any_cast<const std::string&>(value);
    if (Holds<const char*>(value)) return std::any_cast<const char*>(value);
    if (Holds<bool>(value)) return std::any_cast<bool>(value) ? "True" : "False";
    if (Holds<float>(value)) return Platform::FloatText::ToString(std::any_cast<float>(value));
    if (Holds<double>(value)) return Platform::FloatText::ToString(std::any_cast<double>(value));
    if (Holds<int>(value)) return std::to_string(std::any_cast<int>(value));
    if (Holds<long>(value)) return std::to_string(std::any_cast<long>(value));
    if (Holds<long long>(value)) return std::to_string(std::any_cast<long long>(value));
    if (Holds<unsigned>(value)) return std::to_string(std::any_cast<unsigned>(value));
    if (Holds<unsigned long>(value)) return std::to_string(std::any_cast<unsigned long>(value));
    if (Holds<unsigned long long>(value)) return std::to_string(std::any_cast<unsigned long long>(value));
    if (Holds<short>(value)) return std::to_string(std::any_cast<short>(value));
    if (Holds<unsigned short>(value)) return std::to_string(std::any_cast<unsigned short>(value));
    if (Holds<signed char>(value)) return std::to_string(std::any_cast<signed char>(value));
    if (Holds<unsigned char>(value)) return std::to_string(std::any_cast<unsigned char>(value));
    return {};
}

// Members that share a number show the first one's name. A combination such as 3 from members 1
// and 2 shows as "3", which EnumNumber reads back as a number.
std::string AdminValueType::EnumText(std::int64_t number) const {
    for (std::size_t index = 0; index < _enumNumbers.size(); ++index)
        if (_enumNumbers[index] == number) return _enumNames[index];
    return std::to_string(number);
}

// With Slow = 1 and Fast = 2, "Slow, Fast" gives 1 | 2 = 3. A number is taken without a check
// against the members.
std::int64_t AdminValueType::EnumNumber(std::string_view text) const {
    const std::string_view trimmed = Trimmed(text);
    if (std::optional<std::int64_t> number = Platform::NumberParse::TryParseInt64(trimmed, IntegerStyle)) return *number;
    // A comma-separated list of names combines their values.
    std::int64_t combined = 0;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = Trimmed(rest.substr(0, comma));
        std::size_t index = 0;
        while (index < _enumNames.size() && _enumNames[index] != name) ++index;
        if (index == _enumNames.size())
            throw Platform::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
        combined |= _enumNumbers[index];
        if (comma == std::string_view::npos) return combined;
        rest = rest.substr(comma + 1);
    }
}

std::int64_t AdminValueType::ReadSigned(std::string_view text, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> number = Platform::NumberParse::TryParseInt64(text, IntegerStyle);
    if (!number) {
        // Digits beyond 64 bits still read as a double and count as an overflow; letters read as
        // neither and are a format error.
        if (Platform::NumberParse::TryParseDouble(text, IntegerStyle))
            throw Platform::OverflowException("Value was either too large or too small.");
        throw Platform::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    }
    // For a signed char, 300 fits 64 bits but exceeds 127, so it is refused before Make narrows
    // it.
    if (*number < min || *number > max) throw Platform::OverflowException("Value was either too large or too small.");
    return *number;
}

std::uint64_t AdminValueType::ReadUnsigned(std::string_view text, std::uint64_t max) {
    std::optional<std::uint64_t> number = Platform::NumberParse::TryParseUInt64(text, IntegerStyle);
    if (!number) {
        // "-5" is no unsigned number but does read as a double, so it is reported as out of range.
        if (Platform::NumberParse::TryParseDouble(text, IntegerStyle))
            throw Platform::OverflowException("Value was either too large or too small.");
        throw Platform::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    }
    if (*number > max) throw Platform::OverflowException("Value was either too large or too small.");
    return *number;
}

double AdminValueType::ReadReal(std::string_view text) {
    std::optional<double> number = Platform::NumberParse::TryParseDouble(text, RealStyle);
    if (!number) throw Platform::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    return *number;
}

bool AdminValueType::ReadBoolean(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (Platform::InvariantText::EqualsIgnoringCase(trimmed, "True")) return true;
    if (Platform::InvariantText::EqualsIgnoringCase(trimmed, "False")) return false;
    throw Platform::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace Velmo::Tamber::Admin
