#pragma once
// The sound and vibration a button of a given type plays when pressed, with a separate vibration
// for Android. The map by type is built at the first lookup: the first entry of a type wins, a
// repeated type logs "Duplicate ButtonType {0} found in {1}"; a type without entry logs
// "ButtonType {0} not found in {1}" and gives none.
//
// JSON: {"_ButtonFeedbacks": [{"ButtonType": name or number, "Sfx": sound-effect asset,
// "HapticPreset": haptic pattern config, "HapticPresetAndroid": haptic pattern config}, ...]}.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/haptic/HapticPatternConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"

namespace ZuvodoRazidav::Config {

class ButtonFeedbackConfig {
public:
    enum class ButtonType : int { Basic = 0 };

    struct ButtonFeedbackData {
        ButtonFeedbackConfig::ButtonType ButtonType = ButtonFeedbackConfig::ButtonType::Basic;
        std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> Sfx;
        std::shared_ptr<Haptic::HapticPatternConfig> HapticPreset;
        std::shared_ptr<Haptic::HapticPatternConfig> HapticPresetAndroid;
    };

    std::vector<ButtonFeedbackData> ButtonFeedbacks_;

    // The entry's sound, or none.
    std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> GetSfx(ButtonType buttonType);
    // The entry's Android vibration on Android, else its other one; none without an entry.
    std::shared_ptr<Haptic::HapticPatternConfig> GetHaptic(ButtonType buttonType);

    static std::shared_ptr<ButtonFeedbackConfig> FromJson(const nlohmann::json& json);

private:
    void InitializeDictionary();
    const ButtonFeedbackData* Find(ButtonType buttonType);

    std::optional<std::map<ButtonType, ButtonFeedbackData>> _buttonFeedbacksDictionary;
};
KIVO_ENUM_NAMES(ButtonFeedbackConfig::ButtonType, {ButtonFeedbackConfig::ButtonType::Basic, "Basic"})
KIVO_READABLE_RECORD(ButtonFeedbackConfig::ButtonFeedbackData, ButtonType, Sfx, HapticPreset, HapticPresetAndroid)
KIVO_READABLE_RECORD(ButtonFeedbackConfig, ButtonFeedbacks_)

}  // namespace ZuvodoRazidav::Config
