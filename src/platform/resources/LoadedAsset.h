#pragma once
// What an asynchronous asset load gives: the asset (or assets), or none with the reason.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

template <typename T>
struct LoadedAsset {
    std::shared_ptr<T> asset;
    // Empty on success; for a failure, why there is no asset.
    std::string error;

    explicit operator bool() const { return asset != nullptr; }
};

template <typename T>
struct LoadedAssets {
    // The assets that loaded, in index order.
    std::vector<std::shared_ptr<T>> assets;
    // Why some asset of the type did not load; empty when all did.
    std::string error;
};

}  // namespace Platform
