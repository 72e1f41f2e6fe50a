/*
 * Maps each (cache name, hash) pair to one file path and builds every query, clear and store on
 * that path. No index is kept in memory: a version counts as cached exactly while its file exists,
 * so the state survives restarts and is shared by all callers.
 */
#include "platform/resources/BundleCache.h"

#include <atomic>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/io/Md5.h"

namespace Platform {

namespace {

std::filesystem::path FolderOf(std::string_view cacheName) { return BundleCache::Root() / IO::Md5::HexOf(cacheName); }

// A name for the bytes on their way, unique within the process.
std::filesystem::path PartialName(const std::filesystem::path& version) {
    // Atomic, since stores on different threads may ask for names at the same moment. The suffix
    // follows ".bundle", as in "<hash>.bundle.part-1", so a partial file never matches a path from
    // VersionPath.
    static std::atomic<unsigned> counter{0};
    return std::filesystem::path(version).concat(".part-" + std::to_string(++counter));
}

}  // namespace

std::filesystem::path BundleCache::Root() { return std::filesystem::path(Application::PersistentDataPath()) / "bundle_cache"; }

std::filesystem::path BundleCache::VersionPath(std::string_view cacheName, const Hash128& hash) {
    return FolderOf(cacheName) / (hash.ToString() + ".bundle");
}

bool BundleCache::IsVersionCached(std::string_view cacheName, const Hash128& hash) {
    return IO::File::Exists(VersionPath(cacheName, hash));
}

bool BundleCache::ClearCachedVersion(std::string_view cacheName, const Hash128& hash) {
    const std::filesystem::path version = VersionPath(cacheName, hash);
    if (!IO::File::Exists(version)) return true;
    // Asked before the removal, so a simulated failure leaves the file in place, as a real one
    // would.
    if (IO::FileSystemFaults::ShouldFail(IO::FileOperation::Delete, version)) return false;
    std::error_code error;
    std::filesystem::remove(version, error);
    return !error && !IO::File::Exists(version);
}

bool BundleCache::ClearCache() {
    try {
        IO::Directory::Delete(Root());
    } catch (const std::exception&) {
        return false;
    }
    return !IO::Directory::Exists(Root());
}

void BundleCache::Store(std::string_view cacheName, const Hash128& hash, std::string_view bytes) {
    const std::filesystem::path version = VersionPath(cacheName, hash);
    IO::Directory::CreateDirectory(version.parent_path());
    // The partial file lies in the version's own folder, so the move stays within one directory.
    const std::filesystem::path partial = PartialName(version);
    try {
        IO::File::WriteAllBytes(partial, bytes);
        IO::File::Delete(version);
        IO::File::Move(partial, version);
    } catch (...) {
        // The error_code overload does not throw, so a failed cleanup cannot replace the exception
        // being rethrown.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

}  // namespace Platform
