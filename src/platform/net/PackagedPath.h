#pragma once
// Packaged paths: the read-only data folder as the app addresses it. On the simulated Android device
// the folder lies inside the app's package, so its root is a package URL,
// "jar:file:///data/app/<package>/base.apk!/assets"; elsewhere it is the folder's path. A packaged
// path is that root, "/", and a path inside the folder.
//
// Packaged paths reach requests from downloaded data (manifests name levels and patches), so only
// files inside the folder can be read, as in a real app package: a path that climbs with "..", an
// absolute one, or one that a symbolic link leads out of the folder names no file.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/app/Application.h"

namespace Platform {

class PackagedPath {
public:
    static constexpr std::string_view PackageName = "com.spyglade.game";

    // What Application::StreamingAssetsPath() gives for the folder on that platform.
    static std::string Root(RuntimePlatform platform, const std::filesystem::path& folder);

    // How a path is held inside the folder: by the kernel while it opens the file (openat2 with
    // RESOLVE_BENEATH: one system call; an absolute link is refused even when it points inside), or,
    // where the kernel cannot, by resolving every link first and comparing the result with the
    // folder. Neither opens anything outside the folder.
    enum class Resolution { Kernel, Canonical };

    // A descriptor open for reading (without blocking, so a pipe cannot stall the open) on what
    // `relative` names inside `folder` (links followed while they stay inside), or -1 when it names
    // nothing or would leave the folder. The caller closes it and checks that it is a regular file.
    static int Open(const std::filesystem::path& folder, std::string_view relative,
                    Resolution resolution = Resolution::Kernel);
};

}  // namespace Platform
