/*
 * Both ways of opening a bundle, from the gathered buffer and from a file's path, end in Opened,
 * which either keeps the bundle or turns the loader's reason into the handler's error.
 */
#include "platform/net/BundleDownload.h"

namespace Platform::Detail {

bool BundleDownload::Complete() {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(std::move(Buffer()), &error, _limits, _name);
    return Opened(std::move(bundle), std::move(error));
}

bool BundleDownload::CompleteFromFile(const std::filesystem::path& path) {
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(path, &error, _limits);
    return Opened(std::move(bundle), std::move(error));
}

bool BundleDownload::Opened(std::shared_ptr<AssetBundle> bundle, std::string error) {
    if (!bundle) return Refuse(std::move(error));
    _bundle = std::move(bundle);
    return true;
}

}  // namespace Platform::Detail
