#pragma once
// The device's cache of downloaded asset bundles, file-backed under the persistent data folder's
// "bundle_cache/": versions kept by (cache name, 128-bit hash). A cache name is any text (a path,
// a whole URL): it is encoded (its MD5 digits) to name the version's folder and never used as a
// file name itself, so every file stays under the cache's folder. A version is one file,
// "<hash>.bundle", written whole beside and moved into place, so a half-written download is never
// taken for a version.
//
// WebRequest::GetAssetBundle with a CachedVersion fetches through the cache. Clearing can fail
// (the files' fault seam, io/FileSystemFaults.h, on a version's file): it then says so. Any
// thread; one writer per version at a time.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/resources/Hash128.h"

namespace Platform {

class BundleCache {
public:
    BundleCache() = delete;

    struct CachedVersion {
        std::string name;
        Hash128 hash;
    };

    static std::filesystem::path Root();
    // Where the version's file is (or would be).
    static std::filesystem::path VersionPath(std::string_view cacheName, const Hash128& hash);
    static bool IsVersionCached(std::string_view cacheName, const Hash128& hash);
    // True when the version is gone (also when it was never there); false when its file stays.
    static bool ClearCachedVersion(std::string_view cacheName, const Hash128& hash);
    // Every version of every name; false when something stays.
    static bool ClearCache();
    // Writes the bytes as the version (replacing one there); throws IOException when it cannot.
    static void Store(std::string_view cacheName, const Hash128& hash, std::string_view bytes);
};

}  // namespace Platform
