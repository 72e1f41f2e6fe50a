#pragma once
// The simulated haptics package (role "haptics"). Each playback is one JSON line of the call log:
//   {"call":"preset","preset":"light-impact"}
//   {"call":"emphasis","amplitude":0.3,"frequency":0.5}
//   {"call":"constant","amplitude":1,"frequency":0,"duration":0.2}
//   {"call":"clip","points":[[time, amplitude], ...],"looping":false}
// with "played": false added under the outcome "unavailable" (a device without a vibrator), where
// loading a clip also fails. Custom patterns become clips through ClipFromPattern: a JSON text
// {"points":[[time, amplitude], ...]} with times in seconds, and their gamepad form through
// RumbleFromPattern. Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"
#include "platform/vendors/haptics/GamepadRumble.h"
#include "platform/vendors/haptics/HapticPresetType.h"

namespace Platform::Vendors {

class HapticsVendor : public SimulatedVendor {
public:
    struct ClipPoint {
        float time = 0;
        float amplitude = 0;
    };

    static HapticsVendor& Instance();

    void PlayPreset(HapticPresetType preset);
    void PlayEmphasis(float amplitude, float frequency);
    void PlayConstant(float amplitude, float frequency, float duration);

    // The clip text of a pattern (times in seconds, amplitudes 0..1, one of each per point).
    // Throws ArgumentException when the lists differ in length.
    static std::string ClipFromPattern(std::span<const float> times, std::span<const float> amplitudes);
    // Step i lasts until point i + 1 (the last step lasts no time) at point i's amplitude on both
    // motors.
    static GamepadRumble RumbleFromPattern(std::span<const float> times, std::span<const float> amplitudes);

    // The clip player: Load replaces the loaded clip; throws ArgumentException for a clip text
    // that cannot be read and InvalidOperationException when the device plays no clips.
    void LoadClip(std::span<const std::uint8_t> clip, const GamepadRumble& rumble);
    void SetLooping(bool looping);
    // Plays the loaded clip; throws InvalidOperationException when none is loaded.
    void PlayClip();

private:
    HapticsVendor();
    void OnReset() override;
    bool Available() const;

    std::vector<ClipPoint> _clip;
    bool _clipLoaded = false;
    bool _looping = false;
};

}  // namespace Platform::Vendors
