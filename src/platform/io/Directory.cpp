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

}  // namespace Platform::IO
