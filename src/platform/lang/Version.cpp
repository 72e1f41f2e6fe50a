#include "platform/lang/Version.h"

#include <fmt/format.h>

#include <limits>

#include "platform/lang/NumberParse.h"
#include "platform/object/Exceptions.h"

namespace Platform {

Version::Version(int major, int minor) : Version(major, minor, -1, -1) {
    if (major < 0 || minor < 0) throw ArgumentException("Version parts must not be negative.");
}

Version::Version(int major, int minor, int build) : Version(major, minor, build, -1) {
    if (build < 0) throw ArgumentException("Version parts must not be negative.");
}

Version::Version(int major, int minor, int build, int revision)
    : _major(major), _minor(minor), _build(build), _revision(revision) {
    if (major < 0 || minor < 0 || (build < 0 && build != -1) || (revision < 0 && revision != -1) ||
        (build == -1 && revision != -1))
        throw ArgumentException("Version parts must not be negative.");
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", _major, _minor);
    if (_build >= 0) text += fmt::format(".{}", _build);
    if (_revision >= 0) text += fmt::format(".{}", _revision);
    return text;
}

std::optional<Version> Version::TryParse(std::string_view text) {
    int parts[4] = {0, 0, -1, -1};
    std::size_t count = 0;
    for (;;) {
        const std::size_t dot = text.find('.');
        if (count == 4) return std::nullopt;
        const std::optional<std::int64_t> part =
            NumberParse::TryParseInt64(text.substr(0, dot), NumberStyles::Integer);
        if (!part || *part < 0 || *part > std::numeric_limits<int>::max()) return std::nullopt;
        parts[count++] = static_cast<int>(*part);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace Platform
