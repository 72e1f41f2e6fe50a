/*
 * Compares two names with only ASCII letters folded, the fallback for finding a JSON member by
 * name.
 */
#include "game/persistentdata/CaseInsensitiveJson.h"

#include <algorithm>

namespace ZuvodoRazidav::PersistentData::CaseInsensitiveJson {

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Adding 32 turns 'A' (65) into 'a' (97); other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace ZuvodoRazidav::PersistentData::CaseInsensitiveJson
