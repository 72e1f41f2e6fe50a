/*
 * Builds the text of the I/O exceptions in one place, so real and injected failures differ only in
 * the reason.
 */
#include "platform/io/IOError.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {

// The detail follows the quoted path directly and so brings its own leading space: "move", "a", "
// to 'b'" and EEXIST give "Could not move 'a' to 'b': File exists".
[[noreturn]] void Throw(std::string_view action, const std::filesystem::path& path, std::string_view detail,
                        std::string_view reason) {
    throw IOException(fmt::format("Could not {} '{}'{}: {}", action, path.native(), detail, reason));
}

}  // namespace

void ThrowIOError(std::string_view action, const std::filesystem::path& path, int error, std::string_view detail) {
    Throw(action, path, detail, std::system_category().message(error));
}

void ThrowInjectedFault(std::string_view action, const std::filesystem::path& path, std::string_view detail) {
    Throw(action, path, detail, "injected fault");
}

void CheckFault(FileOperation operation, std::string_view action, const std::filesystem::path& path,
                std::string_view detail) {
    if (FileSystemFaults::ShouldFail(operation, path)) ThrowInjectedFault(action, path, detail);
}

}  // namespace Platform::IO
