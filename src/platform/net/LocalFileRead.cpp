/*
 * Opens the target, judges it by its open descriptor, and answers through the request's state.
 * HEAD ends with status 200 and no body, a handler that opens files itself is given the path, and
 * otherwise ReadBody passes the bytes on. The state is asked whether the request has ended before
 * the open and again before each piece, so an aborted request costs at most one more read.
 */
#include "platform/net/LocalFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/io/FileDescriptor.h"
#include "platform/net/PackagedPath.h"

namespace Platform::Detail {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t PieceBytes = 64 * 1024;

int OpenTarget(const RequestTarget& target) {
    if (target.kind == RequestTarget::Kind::Packaged) return PackagedPath::Open(target.folder, target.relative);
    // O_NONBLOCK keeps a pipe without a writer from holding the worker in open; it does not change
    // how a regular file reads.
    return ::open(target.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

fs::path PathOf(const RequestTarget& target) {
    return target.kind == RequestTarget::Kind::Packaged ? target.folder / target.relative : target.file;
}

void NotFound(WebRequestState& state) {
    state.Finish(WebRequestResult::ConnectionError, 0, std::string(LocalFileRead::NotFoundText));
}

void ReadBody(WebRequestState& state, int fd, std::uint64_t size) {
    if (!state.BeginBody(size)) return state.FinishWithHandlerError();
    std::array<char, PieceBytes> piece;
    while (!state.HasEnded()) {
        ssize_t count = ::read(fd, piece.data(), piece.size());
        if (count < 0 && errno == EINTR) continue;
        // A read error ends the request even when earlier pieces already reached the handler.
        if (count < 0)
            return state.Finish(WebRequestResult::ConnectionError, 0,
                                std::string("Failed to receive data: ") + std::strerror(errno));
        // The end is where read gives 0, not where the announced size is reached, so a file that
        // changes length meanwhile is read to its real end.
        if (count == 0) return state.Finish(WebRequestResult::Success, 200);
        if (!state.WriteBody(std::string_view(piece.data(), static_cast<std::size_t>(count))))
            return state.FinishWithHandlerError();
    }
}

}  // namespace

void LocalFileRead::Run(WebRequestState& state, const RequestTarget& target) {
    if (state.HasEnded()) return;
    Platform::IO::FileDescriptor fd(OpenTarget(target));
    struct stat info {};
    // The type is taken from the descriptor, not the path, so the file tested is the one ReadBody
    // reads. The order matters: fstat runs only on a descriptor that opened.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return NotFound(state);
    if (state.Setup().method == WebRequestMethod::Head) return state.Finish(WebRequestResult::Success, 200);
    // The path was just found inside the folder; the bundle opens it again by name.
    if (state.HandlerOpensLocalFiles()) return state.FinishFromLocalFile(PathOf(target));
    ReadBody(state, fd.Get(), static_cast<std::uint64_t>(info.st_size));
}

}  // namespace Platform::Detail
