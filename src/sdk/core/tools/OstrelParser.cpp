/*
 * Orders two version texts by cutting them at the dots and walking the parts in pairs until two
 * differ as text. Only that pair is split into number, letters and number, and it settles the
 * result. For "2.0b" against "2.0" the parts "0b" and "0" share the leading 0, and the missing
 * letters rank the second higher, giving -1.
 */
#include "sdk/core/tools/OstrelParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace Velmo::Ostrel::Tools {

namespace {
// An empty text counts as blank too, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The parts are views into the caller's text and must not outlive it. "1..2" gives "1" and "2".
std::vector<std::string_view> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= version.size()) {
        const std::size_t dot = std::min(version.find('.', from), version.size());
        if (dot > from) parts.push_back(version.substr(from, dot - from));
        from = dot + 1;
    }
    return parts;
}

struct Piece {
    int leading = 0;
    std::string letters;
    int trailing = 0;
};

// Gives 0 for an empty group, which from_chars rejects, and for a number beyond 32 bits.
int Number(const std::ssub_match& group) {
    std::int32_t value = 0;
    const std::string text = group.str();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

Piece Split(const std::string& part) {
    // The first group is greedy, so "10" is all leading number with trailing 0, while "0a3" splits
    // into 0, "a" and 3.
    static const std::regex pattern(R"(^(\d*).*?([a-zA-Z]*).*?(\d*)$)");
    Piece piece;
    std::smatch match;
    // A part holding a line break does not match, as "." excludes it, and gives the empty piece.
    if (!std::regex_match(part, match, pattern)) return piece;
    piece.leading = Number(match[1]);
    for (char c : match[2].str())
        if (c != '-' && c != '_') piece.letters += c;
    piece.trailing = Number(match[3]);
    return piece;
}

// Maps ASCII letters only, so the order does not depend on the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Ordinal, ignoring case: the first differing characters' difference, else the shorter first.
int CompareIgnoringCase(const std::string& first, const std::string& second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i)
        if (Upper(first[i]) != Upper(second[i]))
            return static_cast<unsigned char>(Upper(first[i])) - static_cast<unsigned char>(Upper(second[i]));
    return first.size() < second.size() ? -1 : first.size() > second.size() ? 1 : 0;
}
}  // namespace

int OstrelParser::CompareVersions(std::string_view version1, std::string_view version2) {
    if (IsBlank(version1) || IsBlank(version2)) return 0;
    const std::vector<std::string_view> parts1 = Parts(version1), parts2 = Parts(version2);
    const std::size_t count = std::max(parts1.size(), parts2.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Padding with "0" makes "1.2" equal to "1.2.0".
        const std::string_view part1 = i < parts1.size() ? parts1[i] : "0";
        const std::string_view part2 = i < parts2.size() ? parts2[i] : "0";
        if (part1 == part2) continue;
        const Piece first = Split(std::string(part1)), second = Split(std::string(part2));
        // Neither number can be negative, so the subtraction cannot overflow.
        if (first.leading != second.leading) return first.leading - second.leading;
        if (first.letters != second.letters) {
            if (first.letters.empty()) return 1;
            if (second.letters.empty()) return -1;
            return CompareIgnoringCase(first.letters, second.letters);
        }
        return first.trailing - second.trailing;
    }
    return 0;
}

}  // namespace Velmo::Ostrel::Tools
