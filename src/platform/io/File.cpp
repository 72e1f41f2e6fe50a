/*
 * Does whole-file reads, writes, copies, moves and deletes with direct POSIX calls, turning a
 * failed call's errno into an exception. A read, write, copy, move or delete first asks the armed
 * test faults whether to fail. Both write methods go through WriteWhole, which opens, writes,
 * syncs and closes in that order; the asynchronous one runs it on a pool thread and passes a
 * token. Descriptors sit in FileDescriptor objects, so a throw closes them. No state is kept
 * between calls.
 */
#include "platform/io/File.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/io/ByteOrderMark.h"
#include "platform/io/FileDescriptor.h"
#include "platform/io/IOError.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/ThreadPool.h"

namespace Platform::IO {

namespace {

// Upper limit on the bytes written between two looks at the token.
constexpr std::size_t CancellablePiece = 64 * 1024;

// Writes every byte; returns the errno value of a failed write, else 0. With a token, writes in
// pieces and throws OperationCanceledException before a piece once it is cancelled.
int WriteFully(int fd, std::string_view bytes, const CancellationToken* token = nullptr) {
    // A write may take fewer bytes than offered, so the loop drops what was taken and goes on with
    // the rest. With a token, 150 KiB goes out as 64, 64 and 22 KiB when no write is short, with a
    // look at the token before each; without one, all of it is offered at once.
    while (!bytes.empty()) {
        if (token) token->ThrowIfCancellationRequested();
        const std::size_t piece = token ? std::min(bytes.size(), CancellablePiece) : bytes.size();
        ssize_t written = ::write(fd, bytes.data(), piece);
        if (written < 0) {
            // A signal came before anything was written; the same bytes are offered again.
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void LinkThenUnlink(const std::filesystem::path& source, const std::filesystem::path& destination,
                    std::string_view detail) {
    // The new name must exist before the old one goes, so the file has a name at every moment. If
    // the unlink fails, both names stay and lead to the same file.
    if (::link(source.c_str(), destination.c_str()) != 0) ThrowIOError("move", source, errno, detail);
    if (::unlink(source.c_str()) != 0) ThrowIOError("move", source, errno, detail);
}

// DateTime ticks and the file system's seconds and nanoseconds since 1970, both ways.
DateTime ToDateTime(const timespec& time) {
    const std::int64_t ticks = DateTime::UnixEpochTicks + static_cast<std::int64_t>(time.tv_sec) * DateTime::TicksPerSecond +
                               static_cast<std::int64_t>(time.tv_nsec) / 100;
    // A tick is 100 ns, so a remainder such as 199 ns becomes 1 tick. Times outside DateTime's
    // range become its nearest end instead of an invalid value.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), DateTimeKind::Utc);
}

timespec ToTimespec(const DateTime& time) {
    const std::int64_t sinceEpoch = time.Ticks() - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / DateTime::TicksPerSecond;
    std::int64_t rest = sinceEpoch % DateTime::TicksPerSecond;
    // Division rounds toward zero, but tv_nsec may not be negative, so times before 1970 borrow a
    // second. One tick before the epoch gives seconds 0 and rest -1, which becomes -1 second and
    // 999,999,900 ns.
    if (rest < 0) {
        --seconds;
        rest += DateTime::TicksPerSecond;
    }
    timespec result{};
    result.tv_sec = static_cast<time_t>(seconds);
    result.tv_nsec = static_cast<long>(rest * 100);
    return result;
}

}  // namespace

DateTime File::GetLastWriteTimeUtc(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) ThrowIOError("read the last write time of", path, errno);
    return ToDateTime(status.st_mtim);
}

void File::SetLastWriteTimeUtc(const std::filesystem::path& path, const DateTime& time) {
    // The access time stays as it is.
    const timespec times[2] = {{0, UTIME_OMIT}, ToTimespec(time)};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) ThrowIOError("set the last write time of", path, errno);
}

bool File::IsPlainFileName(std::string_view name) {
    // The length 3 is given because the set holds a NUL, at which a plain literal would end. A
    // backslash is refused too, although POSIX allows it in a name.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool File::Exists(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts and a dangling one does not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string File::ReadAllBytes(const std::filesystem::path& path) {
    constexpr std::string_view action = "read";
    CheckFault(FileOperation::Read, action, path);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowIOError(action, path, errno);
    std::string bytes;
    char buffer[16 * 1024];
    // Reads until read returns 0 rather than trusting a size taken beforehand, so a file that
    // grows or shrinks meanwhile is still read to its end.
    while (true) {
        ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowIOError(action, path, errno);
        }
        if (count == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

std::size_t File::ReadShared(const std::filesystem::path& path, std::span<char> buffer) {
    constexpr std::string_view action = "read";
    CheckFault(FileOperation::Read, action, path);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowIOError(action, path, errno);
    std::size_t filled = 0;
    // A short read is not the end of the file; only a count of 0 is. An empty buffer skips the
    // loop and returns 0, though the file must still open.
    while (filled < buffer.size()) {
        const ssize_t count = ::read(file.Get(), buffer.data() + filled, buffer.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowIOError(action, path, errno);
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

void File::CopyNoOverwrite(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const std::string detail = " to '" + destination.native() + "'";
    CheckFault(FileOperation::Read, "copy", source, detail);
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) ThrowIOError("copy", source, errno, detail);
    FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    // Thrown before the cleanup below can be reached, so a destination that already existed is not
    // unlinked.
    if (out.Get() < 0) ThrowIOError("copy", source, errno, detail);
    char buffer[64 * 1024];
    int error = 0;
    while (error == 0) {
        const ssize_t count = ::read(in.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (count == 0) break;
        error = WriteFully(out.Get(), std::string_view(buffer, static_cast<std::size_t>(count)));
    }
    // A close can report a write that failed late, so its error counts as a failed copy and
    // removes the destination too.
    if (error == 0) error = out.Close();
    if (error != 0) {
        ::unlink(destination.c_str());
        ThrowIOError("copy", source, error, detail);
    }
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    return ByteOrderMark::DecodeText(ReadAllBytes(path));
}

namespace {

void WriteWhole(const std::filesystem::path& path, std::string_view bytes, const CancellationToken* token) {
    constexpr std::string_view action = "write";
    // Looked at before the open, because O_TRUNC empties an existing file at once: a token
    // cancelled by now leaves the old content alone.
    if (token) token->ThrowIfCancellationRequested();
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) ThrowIOError(action, path, errno);
    // Asked after the open, so the injected failure leaves what an interrupted write would: the
    // old content gone and half of the new bytes there, 5 of 10 or 3 of 7.
    if (FileSystemFaults::ShouldFail(FileOperation::Write, path)) {
        WriteFully(file.Get(), bytes.substr(0, bytes.size() / 2));
        ThrowInjectedFault(action, path);
    }
    if (int error = WriteFully(file.Get(), bytes, token)) ThrowIOError(action, path, error);
    // By now every byte is written, so a sync fault throws although the content is complete in the
    // file.
    CheckFault(FileOperation::Sync, "sync", path);
    if (::fsync(file.Get()) != 0) ThrowIOError("sync", path, errno);
    if (int error = file.Close()) ThrowIOError(action, path, error);
}

}  // namespace

void File::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
    WriteWhole(path, bytes, nullptr);
}

Task<> File::WriteAllBytesAsync(std::filesystem::path path, std::string bytes, CancellationToken token) {
    TaskCompletionSource<> done;
    // The lambda owns its path and bytes, since the caller's may be gone when a worker runs it.
    // Each way out completes the task; an exception that slipped by would leave its awaiter
    // waiting.
    ThreadPool::Shared().Post([done, path = std::move(path), bytes = std::move(bytes), token]() mutable {
        try {
            WriteWhole(path, bytes, &token);
        } catch (const OperationCanceledException&) {
            // Caught ahead of the catch-all, so that cancellation ends the task as cancelled and
            // not as faulted.
            done.TrySetCanceled(token);
            return;
        } catch (...) {
            done.TrySetException(std::current_exception());
            return;
        }
        done.TrySetResult();
    });
    return done.Task();
}

void File::Delete(const std::filesystem::path& path) {
    constexpr std::string_view action = "delete";
    CheckFault(FileOperation::Delete, action, path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowIOError(action, path, errno);
}

void File::Move(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const std::string detail = " to '" + destination.native() + "'";
    CheckFault(FileOperation::Move, "move", source, detail);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) return;
    // Only these two values mean that the flag or the call is not supported. Others, such as
    // EEXIST for a taken destination, are real failures and must not reach the fallback.
    if (errno != EINVAL && errno != ENOSYS) ThrowIOError("move", source, errno, detail);
    LinkThenUnlink(source, destination, detail);
}

std::filesystem::path File::CorruptAsideName(const std::filesystem::path& file) {
    // For "save.json" it tries "save.corrupt-1.json", then "save.corrupt-2.json" and so on.
    // Nothing is created here, so the name is free only as of the look.
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file.parent_path() / fmt::format("{0}.corrupt-{1}{2}", file.stem().string(), n,
                                                                             file.extension().string());
        std::error_code error;
        // A failed look also ends the search; otherwise a folder that cannot be examined would
        // keep the loop running forever.
        if (!std::filesystem::exists(candidate, error) || error) return candidate;
    }
}

}  // namespace Platform::IO
