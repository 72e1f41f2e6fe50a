#include "platform/io/Directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/io/IOError.h"

namespace Platform::IO {

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    constexpr std::string_view action = "create the folder";
    CheckFault(FileOperation::CreateDirectory, action, path);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) ThrowIOError(action, path, error.value());
}

void Directory::Delete(const std::filesystem::path& path) {
    constexpr std::string_view action = "delete the folder";
    CheckFault(FileOperation::Delete, action, path);
    // An entry that another thread removes while the folder's entries are removed fails the walk
    // with "no such file": the folder goes on being deleted. Only a folder left standing is an error.
    constexpr int Walks = 3;
    std::error_code error;
    for (int walk = 0; walk < Walks; ++walk) {
        error.clear();
        std::filesystem::remove_all(path, error);
        if (error != std::errc::no_such_file_or_directory) break;
    }
    if (error && std::filesystem::exists(path)) ThrowIOError(action, path, error.value());
}

void Directory::Sync(const std::filesystem::path& path) {
    constexpr std::string_view action = "sync the folder";
    CheckFault(FileOperation::Sync, action, path);
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowIOError(action, path, errno);
    int result = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (result != 0) ThrowIOError(action, path, error);
}

std::vector<std::string> Directory::GetEntryNames(const std::filesystem::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    if (error) ThrowIOError("list the folder", path, error.value());
    std::ranges::sort(names);
    return names;
}

namespace {

// The entries of the folder of the kind asked for (by the entry's own type, so a link to a file
// counts as what it points to), as paths, sorted.
template <typename Keep>
std::vector<std::filesystem::path> ListEntries(const std::filesystem::path& path, Keep keep) {
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (keep(*it, typeError)) entries.push_back(it->path());
    }
    if (error) ThrowIOError("list the folder", path, error.value());
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::vector<std::filesystem::path> Directory::GetFiles(const std::filesystem::path& path,
                                                       std::string_view searchPattern) {
    return ListEntries(path, [&](const std::filesystem::directory_entry& entry, std::error_code& error) {
        return entry.is_regular_file(error) && MatchesPattern(entry.path().filename().native(), searchPattern);
    });
}

std::vector<std::filesystem::path> Directory::GetDirectories(const std::filesystem::path& path) {
    return ListEntries(path, [](const std::filesystem::directory_entry& entry, std::error_code& error) {
        return entry.is_directory(error);
    });
}

bool Directory::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one point to come back to: the last "*" seen and where in the name it
    // began to stand. Linear in practice, never worse than name × pattern.
    std::size_t n = 0, p = 0;
    std::size_t starAt = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace Platform::IO
