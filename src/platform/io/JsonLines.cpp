#include "platform/io/JsonLines.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform::IO {

namespace {
int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

// The line and its break in one append, so that a line never interleaves with another writer's;
// a short write goes on from where it stopped.
bool WriteLine(int descriptor, std::string_view line) {
    char lineBreak = '\n';
    iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {&lineBreak, 1}};
    iovec* next = parts;
    int count = 2;
    while (count > 0) {
        const ssize_t written = ::writev(descriptor, next, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        auto left = static_cast<std::size_t>(written);
        while (count > 0 && left >= next->iov_len) {
            left -= next->iov_len;
            ++next;
            --count;
        }
        if (count > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + left;
            next->iov_len -= left;
        }
    }
    return true;
}
}  // namespace

// Opened and closed per line with the system's own calls: no stream buffer is allocated, and each
// line is in the file for whoever reads it next, even when the program is killed after.
bool JsonLines::Append(const std::filesystem::path& file, std::string_view line) noexcept {
    try {
        int descriptor = OpenForAppend(file);
        if (descriptor < 0 && errno == ENOENT) {
            std::error_code ignored;  // a folder that cannot be made shows in the second open
            std::filesystem::create_directories(file.parent_path(), ignored);
            descriptor = OpenForAppend(file);
        }
        if (descriptor < 0) return false;
        const bool written = WriteLine(descriptor, line);
        return ::close(descriptor) == 0 && written;
    } catch (...) {
        return false;
    }
}

}  // namespace Platform::IO
