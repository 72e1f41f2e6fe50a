#pragma once
// One vibration of the game: a preset of the haptics package, or a pattern text
// (RuntimeHapticPattern). Callers play it through HapticPatternConfigExtensions::TryPlay.
//
// JSON: {"_Preset": {"_HasValue": bool, "_Value": preset number}, "_PatternString": text}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

#include "game/haptic/RuntimeHapticPattern.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Haptic {

class HapticPatternConfig {
public:
    Kivo::Core::Types::Optional::OptionalValue<Platform::Vendors::HapticPresetType> Preset_;
    std::string PatternString_ = "emphasis:0.3,0.5";

    // Nothing while haptics are off; else makes the runtime pattern on first use and plays it.
    void Internal_Play();
    // The runtime pattern once made (none before the first play with haptics on).
    const RuntimeHapticPattern* RuntimePattern() const { return _runtimePattern ? &*_runtimePattern : nullptr; }

    static std::shared_ptr<HapticPatternConfig> FromJson(const nlohmann::json& json);

private:
    std::optional<RuntimeHapticPattern> _runtimePattern;
};
KIVO_READABLE_RECORD(HapticPatternConfig, Preset_, PatternString_)

}  // namespace ZuvodoRazidav::Haptic
