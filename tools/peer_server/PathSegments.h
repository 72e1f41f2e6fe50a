#pragma once
// The segments of a request's path ("/a/items/b": "a", "items", "b").

#include <string>
#include <string_view>
#include <vector>

namespace Spyglade::Tools {

inline std::vector<std::string> PathSegments(std::string_view path) {
    std::vector<std::string> segments;
    while (!path.empty()) {
        if (path.front() == '/') path.remove_prefix(1);
        const std::size_t end = path.find('/');
        segments.emplace_back(path.substr(0, end));
        if (end == std::string_view::npos) break;
        path.remove_prefix(end);
    }
    return segments;
}

}  // namespace Spyglade::Tools
