#pragma once
// The gamepad form of a haptic clip: one entry per step, how long it lasts (seconds) and the
// speeds of the low- and high-frequency motors (0..1).

#include <vector>

namespace Platform::Vendors {

struct GamepadRumble {
    std::vector<float> durations;
    std::vector<float> lowFrequencyMotorSpeeds;
    std::vector<float> highFrequencyMotorSpeeds;

    bool operator==(const GamepadRumble&) const = default;
};

}  // namespace Platform::Vendors
