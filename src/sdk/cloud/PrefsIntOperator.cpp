/*
 * Connects the preference template to the integer entries of PlayerPrefs and converts cloud values
 * to 32 bits. Conversion either yields a value in range or throws, so the template does not
 * compare or store a truncated number.
 */
#include "sdk/cloud/PrefsIntOperator.h"

#include "platform/lang/IntegerParse.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/cloud/ValueComparison.h"
#include "sdk/tools/NumberConversion.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PrefsIntOperator::Compare(const std::int32_t& a, const std::int32_t& b) const {
    return ValueComparison::Compare(a, b);
}

std::int32_t PrefsIntOperator::ReadPrefs(std::string_view key, const std::int32_t& fallback) const {
    return Platform::PlayerPrefs::GetInt(key, fallback);
}

void PrefsIntOperator::SetPrefs(std::string_view key, const std::int32_t& value) const {
    Platform::PlayerPrefs::SetInt(key, value);
}

std::int32_t PrefsIntOperator::GetTypedValue(const JsonObject& value) const {
    // Stays empty when a number does not fit, which lets both numeric cases share the overflow
    // check after the switch.
    std::optional<std::int32_t> converted;
    switch (value.Kind()) {
        case JsonKind::Integer:
            // 2147483647 passes, while 2147483648 leaves the result empty and ends in
            // OverflowException.
            converted = NumberConversion::Narrow<std::int32_t>(std::get<std::int64_t>(value.Raw()));
            break;
        case JsonKind::Real:
            // 2.5 becomes 2 and 3.5 becomes 4.
            converted = NumberConversion::RoundHalfToEven<std::int32_t>(std::get<double>(value.Raw()));
            break;
        case JsonKind::Text:
            // Returns directly, so failures on text come from the parser and not from the check
            // below.
            return Platform::IntegerParse::ParseInt32(std::get<std::string>(value.Raw()));
        default:
            throw Platform::InvalidCastException("The cloud value is no number.");
    }
    if (!converted) throw Platform::OverflowException("The cloud value is outside the 32-bit integers.");
    return *converted;
}

}  // namespace Velmo::Ostrel::Tools::Cloud
