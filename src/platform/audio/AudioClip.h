#pragma once
// A sound: interleaved float samples in [-1, 1] with a sample rate and a channel count. Clips are
// assets, shared by whoever plays them (std::shared_ptr) and never changed once made, so the window's
// audio thread may read a clip's samples while the game plays it.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace Platform {

class AudioClip : public Object {
public:
    // Throws ArgumentException for a channel count other than 1 or 2, a frequency below 1, samples that
    // do not fill whole frames, or more frames than an int counts.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);
    // A WAV file (WavFile.h); the clip is named after the file without its extension. Throws
    // IOException for a missing, unreadable, corrupt or truncated file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(LengthSeconds()); }
    double LengthSeconds() const { return static_cast<double>(_frames) / _frequency; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    // Sample frames (one sample per channel).
    int Samples() const { return _frames; }
    std::span<const float> GetData() const { return _data; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    std::vector<float> _data;
    int _channels;
    int _frequency;
    int _frames;
};

}  // namespace Platform
