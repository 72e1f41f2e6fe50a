#pragma once
// Text helpers of the remote configuration's lookup and conditions: splitting at a separator the
// way the language library splits (every piece kept, empty ones too), whole numbers read as it
// reads them (blanks around, a sign), and warnings under "DATA" built only when they are written
// (lookups run at the release level all the time).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/NumberParse.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/tools/NumberConversion.h"

namespace Velmo::Ostrel::GameData::Internal::RemoteConfigText {

inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Throws FormatException for a text that is not a 32-bit whole number.
inline int WholeNumber(std::string_view text) {
    const std::optional<std::int64_t> read =
        Platform::NumberParse::TryParseInt64(text, Platform::NumberStyles::Integer);
    const std::optional<int> narrowed = read ? Tools::NumberConversion::Narrow<int>(*read) : std::nullopt;
    if (!narrowed) throw Platform::FormatException("\"" + std::string(text) + "\" is not a whole number.");
    return *narrowed;
}

template <typename MakeText>
void Warn(MakeText makeText) {
    if (Core::Log::CompareLevel(Core::LogLevel::Warning)) Core::Log::Warning(Core::Internal::Tag::DATA, makeText());
}

}  // namespace Velmo::Ostrel::GameData::Internal::RemoteConfigText
