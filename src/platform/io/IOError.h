#pragma once
// How the file operations report a failure: an IOException naming what was done, the path and the
// operating system's reason.

#include <filesystem>
#include <string_view>

#include "platform/io/FileSystemFaults.h"

namespace Platform::IO {

// "Could not <action> '<path>'<detail>: <reason of errno value error>".
[[noreturn]] void ThrowIOError(std::string_view action, const std::filesystem::path& path, int error,
                               std::string_view detail = {});

// The same, for a fault armed through FileSystemFaults; the reason says it was injected.
[[noreturn]] void ThrowInjectedFault(std::string_view action, const std::filesystem::path& path,
                                     std::string_view detail = {});

// Throws the injected fault when FileSystemFaults says this call must fail.
void CheckFault(FileOperation operation, std::string_view action, const std::filesystem::path& path,
                std::string_view detail = {});

}  // namespace Platform::IO
