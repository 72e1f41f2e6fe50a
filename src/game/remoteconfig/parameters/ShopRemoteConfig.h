#pragma once
// A remote parameter of the game. The shop bundle (the variant shop and coin sprites).

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class ShopRemoteConfig : public IRemoteConfigParameter<ShopRemoteConfig> {
public:
    bool BundleDisabled = true;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(ShopRemoteConfig, BundleDisabled)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
