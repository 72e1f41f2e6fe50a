/*
 * Connects the preference template to the float entries of PlayerPrefs and converts cloud values
 * to float. The template calls GetTypedValue before comparing or writing, so a failed conversion
 * stops the operation with the stored entry unchanged.
 */
#include "sdk/cloud/PrefsFloatOperator.h"

#include <optional>

#include "platform/lang/NumberParse.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/cloud/ValueComparison.h"
#include "sdk/tools/NumberConversion.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PrefsFloatOperator::Compare(const float& a, const float& b) const { return ValueComparison::Compare(a, b); }

float PrefsFloatOperator::ReadPrefs(std::string_view key, const float& fallback) const {
    return Platform::PlayerPrefs::GetFloat(key, fallback);
}

void PrefsFloatOperator::SetPrefs(std::string_view key, const float& value) const {
    Platform::PlayerPrefs::SetFloat(key, value);
}

float PrefsFloatOperator::GetTypedValue(const JsonObject& value) const {
    switch (value.Kind()) {
        // A float holds 24 significant bits, so large integers may be rounded: 16777217 cannot be
        // represented exactly.
        case JsonKind::Integer: return static_cast<float>(std::get<std::int64_t>(value.Raw()));
        case JsonKind::Real: return NumberConversion::ToFloat(std::get<double>(value.Raw()));
        case JsonKind::Text: {
            // Text is parsed as a double and then narrowed by the same conversion as a real.
            // Unparsable text throws FormatException, while a value of an unsupported kind throws
            // InvalidCastException.
            const std::optional<double> parsed =
                Platform::NumberParse::TryParseDouble(std::get<std::string>(value.Raw()), Platform::NumberStyles::Float);
            if (!parsed) throw Platform::FormatException("The cloud value is no number.");
            return NumberConversion::ToFloat(*parsed);
        }
        default: throw Platform::InvalidCastException("The cloud value is no number.");
    }
}

}  // namespace Velmo::Ostrel::Tools::Cloud
