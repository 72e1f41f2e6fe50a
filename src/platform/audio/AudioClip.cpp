/*
 * Builds clips whose counts are checked before the object exists: both factories end in the
 * private constructor, which runs the checks while it initializes its members.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/format.h>

#include <limits>

#include "platform/audio/WavFile.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {
// The channel check comes first, so the divisions below never divide by zero. With 2 channels,
// 88200 samples give 44100 frames and 5 samples are refused; no samples at all give a clip of 0
// frames.
int CheckedFrames(const std::vector<float>& samples, int channels, int frequency) {
    if (channels != 1 && channels != 2)
        throw ArgumentException(fmt::format("An audio clip has 1 or 2 channels, not {0}.", channels));
    if (frequency < 1)
        throw ArgumentException(fmt::format("An audio clip's frequency is 1 Hz or more, not {0}.", frequency));
    const std::size_t perChannel = static_cast<std::size_t>(channels);
    if (samples.size() % perChannel != 0)
        throw ArgumentException(
            fmt::format("{0} samples do not fill whole frames of {1} channels.", samples.size(), channels));
    if (samples.size() / perChannel > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ArgumentException(
            fmt::format("{0} sample frames are too many for one clip.", samples.size() / perChannel));
    return static_cast<int>(samples.size() / perChannel);
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : Object(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _frames(CheckedFrames(samples, channels, frequency)) {
    // Moved here and not in the initializer list: _data is declared before _frames, so it would be
    // initialized first and CheckedFrames would count an emptied vector.
    _data = std::move(samples);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    // std::make_shared cannot reach the private constructor.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    WavFile wav = WavFile::Read(path);
    // stem() drops only the last extension, so "click.v2.wav" is named "click.v2".
    return Create(path.stem().string(), std::move(wav.samples), wav.channels, wav.sampleRate);
}

}  // namespace Platform
