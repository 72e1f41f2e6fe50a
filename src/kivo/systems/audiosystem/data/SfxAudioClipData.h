#pragma once
// A sound-effect asset: interchangeable variations handed out in shuffled cycles, and an optional
// pitch combo that raises the pitch of quick repeats.
//
// JSON: {"name": ..., "_Volume": 0..1, "_SoundVariations": [clip names or null],
// "_EnablePitchCombo": bool, "_PitchIncrement": 0.01..0.5, "_MaxPitch": 1..3,
// "_ComboResetTime": seconds 0.1..2}; members left out keep their defaults. Load one with
// Platform::SettingsAssets::Load<SfxAudioClipData>(name).

#include <nlohmann/json_fwd.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "kivo/core/tools/ListNonRepeatingRandomProvider.h"
#include "kivo/systems/audiosystem/data/AudioClipData.h"

namespace Kivo::Systems::AudioSystem::Data {

class SfxAudioClipData : public AudioClipData {
public:
    using Clips = std::vector<std::shared_ptr<Platform::AudioClip>>;

    const Clips& SoundVariations() const { return SoundVariations_; }
    bool EnablePitchCombo() const { return EnablePitchCombo_; }

    // One variation: it. Several: the next of a shuffle bag made on first use over the variations
    // as they are then. None: an error line and none.
    std::shared_ptr<Platform::AudioClip> GetClip() override;

    // 1 without the combo; else the combo pitch of a play now: up by the increment (to at most the
    // maximum) when the last play of this asset is at most the reset time ago, else back to 1.
    float GetPitchForPlay();

    static std::shared_ptr<SfxAudioClipData> FromJson(const nlohmann::json& json);

    Clips SoundVariations_;
    bool EnablePitchCombo_ = false;
    float PitchIncrement_ = 0.1f;
    float MaxPitch_ = 1.5f;
    float ComboResetTime_ = 0.5f;

private:
    void LazyCreateNonRepeatingClips();

    std::optional<Core::Tools::ListNonRepeatingRandomProvider<std::shared_ptr<Platform::AudioClip>>> _nonRepeatingClips;
    float _currentPitch = 1.0f;
    // Never played: the first combo play starts at 1 however soon after start-up it comes.
    float _lastPlayTime = -std::numeric_limits<float>::infinity();
};

}  // namespace Kivo::Systems::AudioSystem::Data
