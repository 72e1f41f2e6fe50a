/*
 * Answers button feedback lookups from a map keyed by button type. GetSfx and GetHaptic both go
 * through Find, which builds the map when it is missing and logs a failed lookup, so they only
 * have to turn a missing entry into a null result. The map holds copies of the list's entries, so
 * changes to the list after the first lookup have no effect.
 */
#include "game/config/ButtonFeedbackConfig.h"

#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"

namespace ZuvodoRazidav::Config {

using Kivo::Core::Tools::PersistentData::RecordReader::NameOf;

void ButtonFeedbackConfig::InitializeDictionary() {
    // Created before the loop so that an empty list also counts as built and isn't walked again at
    // each lookup.
    _buttonFeedbacksDictionary.emplace();
    for (const ButtonFeedbackData& entry : ButtonFeedbacks_) {
        // emplace leaves an existing key alone: two Basic entries A and B keep A and log one
        // error.
        if (!_buttonFeedbacksDictionary->emplace(entry.ButtonType, entry).second)
            Platform::Debug::LogError(
                fmt::format("Duplicate ButtonType {0} found in {1}", NameOf(entry.ButtonType), "ButtonFeedbackConfig"));
    }
}

const ButtonFeedbackConfig::ButtonFeedbackData* ButtonFeedbackConfig::Find(ButtonType buttonType) {
    if (!_buttonFeedbacksDictionary) InitializeDictionary();
    auto found = _buttonFeedbacksDictionary->find(buttonType);
    if (found != _buttonFeedbacksDictionary->end()) return &found->second;
    Platform::Debug::LogError(fmt::format("ButtonType {0} not found in {1}", NameOf(buttonType), "ButtonFeedbackConfig"));
    // Both callers test for this null before they read the entry.
    return nullptr;
}

std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> ButtonFeedbackConfig::GetSfx(ButtonType buttonType) {
    const ButtonFeedbackData* entry = Find(buttonType);
    return entry ? entry->Sfx : nullptr;
}

std::shared_ptr<Haptic::HapticPatternConfig> ButtonFeedbackConfig::GetHaptic(ButtonType buttonType) {
    const ButtonFeedbackData* entry = Find(buttonType);
    if (!entry) return nullptr;
    // The chosen preset is returned as it is; a null one isn't replaced by the other platform's.
    return Platform::Application::Platform() == Platform::RuntimePlatform::Android ? entry->HapticPresetAndroid
                                                                                    : entry->HapticPreset;
}

std::shared_ptr<ButtonFeedbackConfig> ButtonFeedbackConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<ButtonFeedbackConfig>(json);
}

}  // namespace ZuvodoRazidav::Config
