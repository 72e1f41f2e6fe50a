/*
 * Resolves a relative path in two stages: the path as written is checked first, then folder and
 * target are made canonical and compared.
 */
#include "platform/io/ContainedPath.h"

#include <algorithm>
#include <system_error>

namespace Platform::IO {

namespace {

// Compares whole path parts, so a name such as "a..b" is no parent step.
bool HasParentStep(const std::filesystem::path& path) {
    return std::ranges::any_of(path, [](const std::filesystem::path& part) { return part == ".."; });
}

// Whether path lies in folder or is the folder, both canonical.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Matching part by part keeps "/data/apple" out of "/data/app", which a plain text prefix
    // would let in.
    auto [folderEnd, pathAt] = std::ranges::mismatch(folder, path);
    (void)pathAt;
    return folderEnd == folder.end();
}

}  // namespace

std::optional<std::filesystem::path> ContainedPath::Resolve(const std::filesystem::path& folder,
                                                            std::string_view relative) {
    const std::filesystem::path asked(relative);
    if (folder.empty() || asked.is_absolute() || asked.has_root_name() || HasParentStep(asked)) return std::nullopt;
    std::error_code error;
    // The folder may itself be reached through a link, so it is resolved too; otherwise the
    // comparison would fail.
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    const std::filesystem::path found = std::filesystem::canonical(root / asked, error);
    if (error || !IsWithin(found, root)) return std::nullopt;
    return found;
}

}  // namespace Platform::IO
