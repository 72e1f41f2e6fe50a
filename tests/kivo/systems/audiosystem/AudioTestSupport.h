#pragma once
// What the audio tests share: an initialized player on a fresh engine, silent clips and clip
// assets made in code, and readers of what the platform heard.

#include <memory>
#include <string>
#include <vector>

#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTimeline.h"
#include "support/PlatformTest.h"

namespace AudioTests {

using Kivo::Systems::AudioSystem::AudioPlayer;
using Kivo::Systems::AudioSystem::AudioPlayHandle;
using Kivo::Systems::AudioSystem::Data::MusicAudioClipData;
using Kivo::Systems::AudioSystem::Data::SfxAudioClipData;
using Kivo::Systems::AudioSystem::Session::AudioSession;
using Clips = std::vector<std::shared_ptr<Platform::AudioClip>>;

// Exact in binary, so sums of frame times are exact.
inline constexpr double Step = 0.25;

class AudioTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        AudioPlayer::Initialize(nullptr);
    }

    // A silent clip of the given length at 100 samples per second.
    static std::shared_ptr<Platform::AudioClip> Tone(const std::string& name, double seconds) {
        return Platform::AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f), 1,
                                           100);
    }

    static std::shared_ptr<SfxAudioClipData> Sfx(const std::string& name, Clips variations, float volume = 1) {
        auto sfx = std::make_shared<SfxAudioClipData>();
        sfx->SetName(name);
        sfx->SoundVariations_ = std::move(variations);
        sfx->Volume_ = volume;
        return sfx;
    }

    static std::shared_ptr<MusicAudioClipData> Music(Clips playlist) {
        auto music = std::make_shared<MusicAudioClipData>();
        music->SetName("music");
        music->AudioClips_ = std::move(playlist);
        return music;
    }

    void Frames(int count) { RunFrames(count, Step); }

    // Every source the player made, in the order it made them.
    static std::vector<Platform::AudioSource*> Sources() {
        std::vector<Platform::AudioSource*> sources;
        for (const auto& component : AudioPlayer::SceneObject()->Components())
            if (auto* source = dynamic_cast<Platform::AudioSource*>(component.get())) sources.push_back(source);
        return sources;
    }

    static std::vector<Platform::AudioSource*> Playing() {
        std::vector<Platform::AudioSource*> playing;
        for (Platform::AudioSource* source : Sources())
            if (source->IsPlaying()) playing.push_back(source);
        return playing;
    }

    static std::vector<Platform::AudioSource*> Free() {
        std::vector<Platform::AudioSource*> free;
        for (const auto& source : AudioPlayer::FreeSources()) free.push_back(source.GetOrNull());
        return free;
    }

    // The clips started, in order.
    static std::vector<std::string> Started() {
        std::vector<std::string> clips;
        for (const auto& entry : Platform::AudioTimeline::Entries())
            if (entry.kind == Platform::AudioTimeline::Kind::Started) clips.push_back(entry.clip);
        return clips;
    }
};

}  // namespace AudioTests
