#pragma once
// Opens the response as an asset bundle: an HTTP body is gathered in memory (no longer than a
// bundle may be) and opened from there; a packaged or local file is opened where it lies. Bytes
// that are not a bundle make the request a data-processing error with the bundle's reason.

#include <memory>
#include <string>

#include "platform/net/MemoryDownload.h"
#include "platform/resources/AssetBundle.h"

namespace Platform::Detail {

class BundleDownload final : public MemoryDownload {
public:
    BundleDownload(std::string name, AssetBundle::Limits limits)
        : MemoryDownload(limits.maxTotalBytes), _name(std::move(name)), _limits(limits) {}

    bool Complete() override;
    bool OpensLocalFiles() const override { return true; }
    bool CompleteFromFile(const std::filesystem::path& path) override;
    std::shared_ptr<AssetBundle> Bundle() const override { return _bundle; }

private:
    bool Opened(std::shared_ptr<AssetBundle> bundle, std::string error);

    std::string _name;
    AssetBundle::Limits _limits;
    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace Platform::Detail
