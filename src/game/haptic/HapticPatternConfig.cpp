/*
 * Plays a configured vibration through a lazily made runtime pattern, and reads such configs from
 * JSON.
 */
#include "game/haptic/HapticPatternConfig.h"

#include "game/haptic/HapticPlayer.h"

namespace ZuvodoRazidav::Haptic {

void HapticPatternConfig::Internal_Play() {
    if (!HapticPlayer::HapticsEnabled) return;
    // The pattern copies both fields here, so changing them afterwards does not alter later plays.
    if (!_runtimePattern) _runtimePattern.emplace(Preset_, PatternString_);
    _runtimePattern->Play();
}

std::shared_ptr<HapticPatternConfig> HapticPatternConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<HapticPatternConfig>(json);
}

}  // namespace ZuvodoRazidav::Haptic
