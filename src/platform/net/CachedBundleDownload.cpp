/*
 * Stores the gathered body in the cache first and then opens the stored file, removing that
 * version again if it does not open.
 */
#include "platform/net/CachedBundleDownload.h"

#include <exception>

namespace Platform::Detail {

bool CachedBundleDownload::Complete() {
    try {
        BundleCache::Store(_version.name, _version.hash, Buffer());
    } catch (const std::exception& e) {
        return Refuse(std::string("the bundle could not be cached: ") + e.what());
    }
    // clear() alone would keep the capacity allocated.
    Buffer().clear();
    Buffer().shrink_to_fit();
    std::string error;
    _bundle = AssetBundle::LoadFromFile(BundleCache::VersionPath(_version.name, _version.hash), &error, _limits);
    if (_bundle) return true;
    BundleCache::ClearCachedVersion(_version.name, _version.hash);
    return Refuse(std::move(error));
}

}  // namespace Platform::Detail
