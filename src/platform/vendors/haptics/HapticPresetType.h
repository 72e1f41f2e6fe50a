#pragma once
// The haptics package's preset vibrations; None plays nothing.

#include <string_view>

namespace Platform::Vendors {

enum class HapticPresetType {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// "selection", "light-impact", ...; "none" for None and for values outside the list.
std::string_view HapticPresetName(HapticPresetType preset);

}  // namespace Platform::Vendors
