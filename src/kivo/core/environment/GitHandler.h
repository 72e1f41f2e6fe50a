#pragma once
// The build's version-control texts, read from the text resources "kivo_git_hash",
// "kivo_git_branch" and "kivo_git_sync" that the build writes (cmake/GitInfo.cmake). Each getter
// keeps its first result for the process, "Unknown" included.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Kivo::Core::Environment {

class GitHandler {
public:
    static std::string GetGitHash();
    static std::string GetGitBranch();
    static std::string GetGitSyncInfo();
    // The first 7 characters of the hash when it is longer, else the whole hash.
    static std::string GetGitShortHash();
    static void ClearCache();

    // The resource's text; a missing one logs "Failed to load git hash file." and yields
    // "Unknown", any other failure is logged as a console error and yields "Unknown".
    static std::string GetInfo(std::string_view fileName);

private:
    static std::string Cached(std::optional<std::string>& cache, std::string (*make)());

    static inline std::mutex _mutex;
    static inline std::optional<std::string> _hash;
    static inline std::optional<std::string> _branch;
    static inline std::optional<std::string> _sync;
    static inline std::optional<std::string> _shortHash;
};

}  // namespace Kivo::Core::Environment
