#include "sdk/tools/EnumType.h"

#include <algorithm>
#include <cctype>

#include "platform/lang/NumberParse.h"
#include "sdk/tools/WhiteSpace.h"
#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Tools {

namespace {

}  // namespace

std::optional<std::int64_t> EnumType::Parse(std::string_view text) const {
    text = WhiteSpace::Trim(text);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = Platform::NumberParse::TryParseInt64(
            text, Platform::NumberStyles::AllowLeadingSign | Platform::NumberStyles::AllowTrailingWhite);
        if (number) return number;
    }
    std::int64_t combined = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = WhiteSpace::Trim(text.substr(0, comma));
        auto match = std::find_if(_values.begin(), _values.end(),
                                  [&](const auto& entry) { return Platform::AsciiText::EqualsIgnoringCase(entry.first, name); });
        if (match == _values.end()) return std::nullopt;
        combined |= match->second;
        if (comma == std::string_view::npos) return combined;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::string_view> EnumType::NameOf(std::int64_t value) const {
    for (const auto& [name, held] : _values)
        if (held == value) return std::string_view(name);
    return std::nullopt;
}

std::optional<std::int64_t> EnumType::ValueNamed(std::string_view name) const {
    for (const auto& [held, value] : _values)
        if (held == name) return value;
    return std::nullopt;
}

}  // namespace Velmo::Ostrel::Tools
