/*
 * Pairs each asset value with a getter for the remote parameter, leaving the choice between them
 * to RemoteValue.
 */
#include "game/config/AssetBundleConfig.h"

#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigManager.h"

namespace ZuvodoRazidav::Config {

using RemoteConfig::Parameters::AssetBundleRemoteConfig;

namespace {
// Null while the game has no remote config manager, which leaves the asset's value in force.
AssetBundleRemoteConfig* Remote() {
    RemoteConfig::RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
    return manager ? manager->AssetBundle.get() : nullptr;
}
}  // namespace

// With 5 in the asset, a remote -1 gives 5, while a remote 0 is accepted and gives 0.
AssetBundleConfig::RemoteValue<int> AssetBundleConfig::PreloadLevelCount() const {
    // A negative remote value means "the asset's": the getter then answers none.
    return RemoteValue<int>(PreloadLevelCount_, [] {
        AssetBundleRemoteConfig* remote = Remote();
        return remote && remote->PreloadLevelCount >= 0 ? remote : nullptr;
    }, [](AssetBundleRemoteConfig& remote) { return remote.PreloadLevelCount; });
}

AssetBundleConfig::RemoteValue<bool> AssetBundleConfig::IsPatchingDisabled() const {
    return RemoteValue<bool>(PatchingDisabled_, &Remote, [](AssetBundleRemoteConfig& remote) { return remote.PatchingDisabled; });
}

}  // namespace ZuvodoRazidav::Config
