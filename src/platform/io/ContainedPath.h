#pragma once
// A relative path looked up inside one folder and nowhere else, the way files packaged with an
// app are reached: the path names something in the folder's tree or nothing at all. Refused, as
// not found: an absolute path, a path with a ".." step, and a path that a symbolic link leads
// out of the folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::IO {

class ContainedPath {
public:
    // The existing file or folder that relative names inside folder (the folder itself for an
    // empty path), with every link resolved; empty when it does not exist or lies outside.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace Platform::IO
