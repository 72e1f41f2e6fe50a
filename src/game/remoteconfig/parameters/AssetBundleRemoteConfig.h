#pragma once
// A remote parameter of the game. Level bundles: patching and how many levels are preloaded (negative: the embedded count).

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class AssetBundleRemoteConfig : public IRemoteConfigParameter<AssetBundleRemoteConfig> {
public:
    bool PatchingDisabled = false;
    int PreloadLevelCount = -1;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(AssetBundleRemoteConfig, PatchingDisabled, PreloadLevelCount)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
