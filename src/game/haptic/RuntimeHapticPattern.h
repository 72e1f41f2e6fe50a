#pragma once
// A haptic config made playable: its preset, or its pattern text parsed once (at the first play)
// into a play type and its numbers. Text that cannot be parsed is logged once and replaced by an
// emphasis of amplitude 0.3 and frequency 0.5; the result never changes afterwards.
//
// Pattern text: "emphasis:<amplitude>,<frequency>", "constant:<amplitude>,<frequency>,<duration>"
// or "pattern:<time>,<amplitude>;<time>,<amplitude>..." (two pairs at least); numbers in the
// invariant form with blanks around them allowed; the type word in any case. Amplitudes and
// frequencies are clamped to 0..1, durations and times below 0 become 0.

#include <cstdint>
#include <string>
#include <vector>

#include "game/haptic/HapticPlayType.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/vendors/haptics/GamepadRumble.h"
#include "platform/vendors/haptics/HapticPresetType.h"

namespace ZuvodoRazidav::Haptic {

class RuntimeHapticPattern {
public:
    using Preset = Platform::Vendors::HapticPresetType;

    RuntimeHapticPattern(Kivo::Core::Types::Optional::OptionalValue<Preset> preset, std::string patternString);

    // Plays the preset, or the parsed pattern; a failure to play is logged, never thrown.
    void Play();

    HapticPlayType PlayType() const { return _playType; }
    float Amplitude() const { return _amplitude; }
    float Frequency() const { return _frequency; }
    float Duration() const { return _duration; }
    bool IsInitialized() const { return _isInitialized; }

private:
    void Initialize();
    void Parse();
    void ParseEmphasis(const std::string& parameters);
    void ParseConstant(const std::string& parameters);
    void ParsePattern(const std::string& parameters);

    Kivo::Core::Types::Optional::OptionalValue<Preset> _preset;
    std::string _patternString;
    HapticPlayType _playType = HapticPlayType::Emphasis;
    float _amplitude = 0;
    float _frequency = 0;
    float _duration = 0;
    std::vector<std::uint8_t> _clipData;
    Platform::Vendors::GamepadRumble _rumble;
    bool _isInitialized = false;
};

}  // namespace ZuvodoRazidav::Haptic
