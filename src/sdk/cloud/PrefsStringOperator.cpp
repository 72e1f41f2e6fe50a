/*
 * Connects the preference template to the text entries of PlayerPrefs, with an ordering on string
 * views and a strict conversion.
 */
#include "sdk/cloud/PrefsStringOperator.h"

#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/cloud/ValueComparison.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PrefsStringOperator::Compare(const std::string& a, const std::string& b) const {
    return ValueComparison::Compare(std::string_view(a), std::string_view(b));
}

std::string PrefsStringOperator::ReadPrefs(std::string_view key, const std::string& fallback) const {
    return Platform::PlayerPrefs::GetString(key, fallback);
}

void PrefsStringOperator::SetPrefs(std::string_view key, const std::string& value) const {
    Platform::PlayerPrefs::SetString(key, value);
}

std::string PrefsStringOperator::GetTypedValue(const JsonObject& value) const {
    // Numbers are not turned into text: an integer 5 throws and does not become "5". Testing the
    // kind first also keeps std::get from failing with its own exception type.
    if (value.Kind() != JsonKind::Text) throw Platform::InvalidCastException("The cloud value is no text.");
    return std::get<std::string>(value.Raw());
}

}  // namespace Velmo::Ostrel::Tools::Cloud
