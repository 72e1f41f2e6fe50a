#pragma once
// The level content pipeline's two tunable settings, each remote-driven by "KIVO_asset_bundle":
// how many upcoming levels the preloader fetches and whether patching is off.
//
// JSON: {"_PreloadLevelCount": int, "_PatchingDisabled": bool}.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/AssetBundleRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Config {

class AssetBundleConfig {
public:
    template <typename TValue>
    using RemoteValue = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::AssetBundleRemoteConfig, TValue>;

    int PreloadLevelCount_ = 5;
    bool PatchingDisabled_ = false;

    // The parameter's value when present and 0 or more, else the asset's.
    RemoteValue<int> PreloadLevelCount() const;
    RemoteValue<bool> IsPatchingDisabled() const;

    static std::shared_ptr<AssetBundleConfig> FromJson(const nlohmann::json& json) {
        return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<AssetBundleConfig>(json);
    }
};
KIVO_READABLE_RECORD(AssetBundleConfig, PreloadLevelCount_, PatchingDisabled_)

}  // namespace ZuvodoRazidav::Config
