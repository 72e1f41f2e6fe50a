#pragma once
// A version number of two to four parts, major.minor[.build[.revision]], as the language
// library keeps one: the parts not given are -1 and are not printed.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Version {
public:
    // 0.0
    Version() = default;
    // Throws ArgumentException for a negative part.
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Build() const { return _build; }
    int Revision() const { return _revision; }

    // "1.2", "1.2.3", "1.2.3.4"
    std::string ToString() const;

    // Two to four parts separated by dots, each a non-negative 32-bit integer in the integer style
    // (blanks around, a leading sign: " 1. +2" reads 1.2); anything else is none.
    static std::optional<Version> TryParse(std::string_view text);

    // Part by part; a part not given comes before any given one.
    auto operator<=>(const Version&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

}  // namespace Platform
