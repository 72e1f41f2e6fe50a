/*
 * Opens a file by a path relative to the data folder and keeps the open inside that folder. Open
 * refuses malformed paths by their text, then lets openat2 hold the path beneath the folder, and
 * falls back to resolving the links itself where that call cannot be used.
 */
#include "platform/net/PackagedPath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/io/ContainedPath.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

bool IsPlainRelative(std::string_view relative) {
    // A NUL would end the path early in the system call, so the name opened would differ from the
    // one checked.
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) return false;
    fs::path path(relative);
    // Compares whole components: "a..b" passes, while "x/../y" is refused although it would stay
    // inside.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// -1 with errno ENOSYS where the kernel has no openat2.
int OpenBeneath(const fs::path& folder, const std::string& relative) {
    int root = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return -1;
    open_how how{};
    how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd;
    do {
        // EAGAIN is the kernel's answer when a rename or mount elsewhere disturbs the check of a
        // ".." step, which a link can still bring in; asking again is the remedy.
        fd = static_cast<int>(::syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how));
    } while (fd < 0 && (errno == EINTR || errno == EAGAIN));
    // close may overwrite errno, which Open reads to choose between giving up and falling back.
    int error = errno;
    ::close(root);
    errno = error;
    return fd;
}

int OpenCanonical(const fs::path& folder, const std::string& relative) {
    const std::optional<fs::path> file = IO::ContainedPath::Resolve(folder, relative);
    return file ? ::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
}

}  // namespace

std::string PackagedPath::Root(RuntimePlatform platform, const fs::path& folder) {
    if (platform == RuntimePlatform::Android)
        return "jar:file:///data/app/" + std::string(PackageName) + "/base.apk!/assets";
    return folder.string();
}

int PackagedPath::Open(const fs::path& folder, std::string_view relative, Resolution resolution) {
    if (folder.empty() || !IsPlainRelative(relative)) return -1;
    const std::string path(relative);
    if (resolution == Resolution::Kernel) {
        int fd = OpenBeneath(folder, path);
        // ENOSYS means an older kernel, and a system call filter often answers EPERM. Other
        // errors, such as ENOENT or EXDEV for a path that leaves the folder, are final.
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return fd;
    }
    return OpenCanonical(folder, path);
}

}  // namespace Platform
