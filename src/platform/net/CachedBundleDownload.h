#pragma once
// A bundle fetched into the bundle cache (resources/BundleCache.h): the body is gathered in memory
// (no longer than a bundle may be), stored as the version and opened from its file there. Bytes
// that do not open as a bundle leave no version behind and end the request as a data-processing
// error with the bundle's reason; so does a store that fails.

#include <memory>
#include <string>

#include "platform/net/BundleDownload.h"
#include "platform/resources/BundleCache.h"

namespace Platform::Detail {

class CachedBundleDownload final : public MemoryDownload {
public:
    CachedBundleDownload(BundleCache::CachedVersion version, AssetBundle::Limits limits)
        : MemoryDownload(limits.maxTotalBytes), _version(std::move(version)), _limits(limits) {}

    bool Complete() override;
    std::shared_ptr<AssetBundle> Bundle() const override { return _bundle; }

private:
    BundleCache::CachedVersion _version;
    AssetBundle::Limits _limits;
    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace Platform::Detail
