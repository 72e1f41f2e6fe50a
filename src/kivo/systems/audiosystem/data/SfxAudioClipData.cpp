/*
 * Picks the variation and the pitch for each play of an effect. The shuffle bag and the combo's
 * pitch and time live in the asset, so every user of a shared asset continues the same cycle and
 * the same combo.
 */
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "kivo/systems/audiosystem/data/AudioClipResources.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::AudioSystem::Data {

namespace {

// Catches numbers that are valid JSON but too large for a float, such as 1e39, which would
// otherwise spread infinity into the pitch or time arithmetic.
float ReadFinite(const nlohmann::json& json, const char* member, float fallback) {
    const float value = json.value(member, fallback);
    if (!std::isfinite(value))
        throw Platform::FormatException(std::string("The effect asset's ") + member + " is not a number.");
    return value;
}

}  // namespace

std::shared_ptr<Platform::AudioClip> SfxAudioClipData::GetClip() {
    if (SoundVariations_.empty()) {
        Platform::Debug::LogError("SfxAudioClipData " + Name() + " has no sound variations set!");
        return nullptr;
    }
    if (SoundVariations_.size() == 1) return SoundVariations_.front();
    LazyCreateNonRepeatingClips();
    return _nonRepeatingClips->GetNext();
}

void SfxAudioClipData::LazyCreateNonRepeatingClips() {
    if (!_nonRepeatingClips) _nonRepeatingClips.emplace(SoundVariations_);
}

float SfxAudioClipData::GetPitchForPlay() {
    if (!EnablePitchCombo_) return 1.0f;
    const auto now = static_cast<float>(Platform::Time::CurrentTime());
    if (now - _lastPlayTime > ComboResetTime_)
        _currentPitch = 1.0f;
    else
        _currentPitch = std::min(_currentPitch + PitchIncrement_, MaxPitch_);
    _lastPlayTime = static_cast<float>(Platform::Time::CurrentTime());
    return _currentPitch;
}

std::shared_ptr<SfxAudioClipData> SfxAudioClipData::FromJson(const nlohmann::json& json) {
    auto asset = std::make_shared<SfxAudioClipData>();
    asset->ReadCommon(json);
    if (auto variations = json.find("_SoundVariations"); variations != json.end())
        asset->SoundVariations_ = AudioClipResources::LoadList(*variations);
    asset->EnablePitchCombo_ = json.value("_EnablePitchCombo", false);
    // The field's own initial value serves as the fallback, so defaults are defined only in the
    // class.
    asset->PitchIncrement_ = ReadFinite(json, "_PitchIncrement", asset->PitchIncrement_);
    asset->MaxPitch_ = ReadFinite(json, "_MaxPitch", asset->MaxPitch_);
    asset->ComboResetTime_ = ReadFinite(json, "_ComboResetTime", asset->ComboResetTime_);
    // Null variations are reported but stay in the list, so they still count as variations and
    // take their turn.
    for (const auto& clip : asset->SoundVariations_)
        if (!clip) Platform::Debug::LogError("SfxAudioClipData " + asset->Name() + " has a null sound variation!");
    return asset;
}

}  // namespace Kivo::Systems::AudioSystem::Data
