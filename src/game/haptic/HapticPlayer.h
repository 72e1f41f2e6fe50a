#pragma once
// The game's door to the haptics package, with the player's haptics switch. Main thread.

#include <cstdint>
#include <vector>

#include "platform/vendors/haptics/GamepadRumble.h"
#include "platform/vendors/haptics/HapticPresetType.h"

namespace ZuvodoRazidav::Haptic {

class HapticPlayer {
public:
    using Preset = Platform::Vendors::HapticPresetType;

    HapticPlayer() = delete;

    // True until set (Game::Initialize sets it from the stored "haptic_enabled").
    static inline bool HapticsEnabled = true;

    // The preset, unless it is None or haptics are off.
    static void Play(Preset preset);
    static void PlayPreset(Preset preset);
    static void PlayEmphasis(float amplitude, float frequency);
    static void PlayConstant(float amplitude, float frequency, float duration);
    // Nothing while haptics are off; else loads the clip and its rumble, looping off, and plays
    // it. A failure is thrown again as "Failed to play custom pattern: " + its message.
    static void PlayCustomPattern(const std::vector<std::uint8_t>& clipData, const Platform::Vendors::GamepadRumble& rumble);
};

}  // namespace ZuvodoRazidav::Haptic
