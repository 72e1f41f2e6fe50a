#pragma once
// The SDK's content asset bundles. Built so far: the kinds of response events the developer
// settings choose; the loader comes with the SDK's asset bundles.

namespace Velmo::Ostrel::GameData {

class AssetBundleManager {
public:
    AssetBundleManager() = delete;

    // None: no response events; Error: only for results other than success; Verbose: every one.
    enum class LogAssetBundleResult { None = 0, Error = 1, Verbose = 2 };
};

}  // namespace Velmo::Ostrel::GameData
