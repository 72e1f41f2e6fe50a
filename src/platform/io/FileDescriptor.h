#pragma once
// An open file descriptor closed on every path out of its scope.

#include <unistd.h>

#include <cerrno>

namespace Platform::IO {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    // Closes now; returns the errno value of a failed close, else 0.
    int Close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

}  // namespace Platform::IO
