#pragma once
// Small helpers of the game. Built so far: the short form of a GUID text.

#include <string_view>

namespace ZuvodoRazidav::Utilities {

class MiscUtilities {
public:
    MiscUtilities() = delete;

    // The text up to its first "-"; the whole text when it has none or starts with one.
    static std::string_view GetShortGuidSegment(std::string_view guid) {
        const std::size_t dash = guid.find('-');
        return dash == std::string_view::npos || dash == 0 ? guid : guid.substr(0, dash);
    }
};

}  // namespace ZuvodoRazidav::Utilities
