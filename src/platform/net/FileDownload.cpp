/*
 * Writes the body straight to a file descriptor that the first Write opens and Complete, Fail or
 * the destructor closes. System errors leave as exceptions; _fd is -1 whenever no file is open.
 */
#include "platform/net/FileDownload.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/IOError.h"

namespace Platform::Detail {

namespace {
constexpr std::string_view WriteAction = "write";
}  // namespace

FileDownload::~FileDownload() { Close(); }

void FileDownload::Open() {
    IO::CheckFault(IO::FileOperation::Write, WriteAction, _path);
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (_fd < 0) IO::ThrowIOError(WriteAction, _path, errno);
}

bool FileDownload::Write(std::string_view bytes) {
    if (_fd < 0) Open();
    else IO::CheckFault(IO::FileOperation::Write, WriteAction, _path);
    while (!bytes.empty()) {
        ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            IO::ThrowIOError(WriteAction, _path, errno);
        }
        // write may take fewer bytes than offered, so the loop goes on with the remainder.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileDownload::Complete() {
    // No Write came, so the empty file is made here.
    if (_fd < 0) Open();
    IO::CheckFault(IO::FileOperation::Sync, "sync", _path);
    if (::fsync(_fd) != 0) IO::ThrowIOError("sync", _path, errno);
    int fd = _fd;
    // Cleared before close: if that fails and throws, the destructor does not close the same
    // descriptor again.
    _fd = -1;
    if (::close(fd) != 0) IO::ThrowIOError(WriteAction, _path, errno);
    return true;
}

void FileDownload::Fail() noexcept { Close(); }

void FileDownload::Close() noexcept {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace Platform::Detail
