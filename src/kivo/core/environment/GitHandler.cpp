/*
 * Serves four build texts from lazily filled slots. The getters pass a slot and a plain function
 * to Cached, which calls the function only while the slot is empty; three of these functions read
 * a resource through GetInfo, the fourth cuts the cached full hash. One mutex guards the four
 * slots and is free while a text is made.
 */
#include "kivo/core/environment/GitHandler.h"

#include <exception>

#include "platform/app/Debug.h"
#include "platform/lang/Utf16.h"
#include "platform/resources/Resources.h"

namespace Kivo::Core::Environment {

namespace {

constexpr std::size_t ShortHashLength = 7;
const std::string Unknown = "Unknown";

std::string ReadHash() { return GitHandler::GetInfo("kivo_git_hash"); }
std::string ReadBranch() { return GitHandler::GetInfo("kivo_git_branch"); }
std::string ReadSync() { return GitHandler::GetInfo("kivo_git_sync"); }

// Asks GetGitHash, which takes the same non-recursive mutex; this works because Cached calls it
// unlocked.
std::string MakeShortHash() {
    std::string hash = GitHandler::GetGitHash();
    // The fallback "Unknown" is exactly 7 characters long, so it passes through whole.
    if (Platform::Utf16::Length(hash) <= ShortHashLength) return hash;
    return hash.substr(0, Platform::Utf16::PrefixBytes(hash, ShortHashLength));
}

}  // namespace

std::string GitHandler::GetGitHash() { return Cached(_hash, &ReadHash); }
std::string GitHandler::GetGitBranch() { return Cached(_branch, &ReadBranch); }
std::string GitHandler::GetGitSyncInfo() { return Cached(_sync, &ReadSync); }
std::string GitHandler::GetGitShortHash() { return Cached(_shortHash, &MakeShortHash); }

// The short hash is derived from the full one, so both go under one lock.
void GitHandler::ClearCache() {
    std::lock_guard lock(_mutex);
    _hash.reset();
    _branch.reset();
    _sync.reset();
    _shortHash.reset();
}

std::string GitHandler::GetInfo(std::string_view fileName) {
    try {
        std::optional<std::string> text = Platform::Resources::LoadText(fileName);
        if (text) return *text;
        Platform::Debug::Log("Failed to load git hash file.");
    } catch (...) {
        Platform::Debug::LogError(Platform::DescribeException(std::current_exception()));
    }
    return Unknown;
}

// The text is made outside the lock, since making it logs and the log's listeners may ask again;
// when two threads race, the first stored text wins.
std::string GitHandler::Cached(std::optional<std::string>& cache, std::string (*make)()) {
    {
        std::lock_guard lock(_mutex);
        if (cache) return *cache;
    }
    std::string made = make();
    std::lock_guard lock(_mutex);
    if (!cache) cache = std::move(made);
    return *cache;
}

}  // namespace Kivo::Core::Environment
