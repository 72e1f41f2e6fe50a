/*
 * Forwards vibrations to the haptics vendor's shared instance. Play and PlayCustomPattern test
 * HapticsEnabled themselves; the other three calls go straight through, so their callers must
 * decide whether haptics are on.
 */
#include "game/haptic/HapticPlayer.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/vendors/haptics/HapticsVendor.h"

namespace ZuvodoRazidav::Haptic {

using Platform::Vendors::HapticsVendor;

void HapticPlayer::Play(Preset preset) {
    if (preset == Preset::None || !HapticsEnabled) return;
    PlayPreset(preset);
}

void HapticPlayer::PlayPreset(Preset preset) { HapticsVendor::Instance().PlayPreset(preset); }

void HapticPlayer::PlayEmphasis(float amplitude, float frequency) {
    HapticsVendor::Instance().PlayEmphasis(amplitude, frequency);
}

void HapticPlayer::PlayConstant(float amplitude, float frequency, float duration) {
    HapticsVendor::Instance().PlayConstant(amplitude, frequency, duration);
}

void HapticPlayer::PlayCustomPattern(const std::vector<std::uint8_t>& clipData,
                                     const Platform::Vendors::GamepadRumble& rumble) {
    if (!HapticsEnabled) return;
    try {
        HapticsVendor& vendor = HapticsVendor::Instance();
        // The order matters: PlayClip takes no clip of its own, so the clip must be loaded and its
        // looping turned off before it starts.
        vendor.LoadClip(clipData, rumble);
        vendor.SetLooping(false);
        vendor.PlayClip();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Failed to play custom pattern: ") + e.what());
    }
}

}  // namespace ZuvodoRazidav::Haptic
