#pragma once
// A remote parameter of the game. The variant sounds of the empty tap and the item collect.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class SoundRemoteConfig : public IRemoteConfigParameter<SoundRemoteConfig> {
public:
    bool UseFailClickVariant = false;
    bool UseCollectVariant = false;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(SoundRemoteConfig, UseFailClickVariant, UseCollectVariant)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
