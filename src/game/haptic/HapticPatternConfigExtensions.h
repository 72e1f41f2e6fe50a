#pragma once
// How every part of the game plays a vibration: on a config that may be missing.

#include <memory>

#include "game/haptic/HapticPatternConfig.h"

namespace ZuvodoRazidav::Haptic {

class HapticPatternConfigExtensions {
public:
    HapticPatternConfigExtensions() = delete;

    static void TryPlay(HapticPatternConfig* config) {
        if (config) config->Internal_Play();
    }
    static void TryPlay(const std::shared_ptr<HapticPatternConfig>& config) { TryPlay(config.get()); }
};

}  // namespace ZuvodoRazidav::Haptic
