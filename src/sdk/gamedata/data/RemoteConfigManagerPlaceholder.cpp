/*
 * Answers a key with its built-in default, or an empty text without one, and serializes the values
 * last fetched.
 */
#include "sdk/gamedata/data/RemoteConfigManagerPlaceholder.h"

namespace Velmo::Ostrel::Data {

std::string RemoteConfigManagerPlaceholder::GetValueInternal(std::string_view key) {
    return GetDefaultValue(key).value_or(std::string());
}

std::string RemoteConfigManagerPlaceholder::SerializeLastFetchedValues() { return SerializeValues(LastFetched()); }

}  // namespace Velmo::Ostrel::Data
