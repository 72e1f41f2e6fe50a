#pragma once
// A RIFF/WAVE sound file: 8-bit (unsigned) or 16-bit PCM, or 32-bit IEEE float, mono or stereo.
// Samples are kept as floats in [-1, 1], interleaved by channel.
//
// Reading refuses, with an IOException naming the source and the fault, anything that is not such
// a file: a wrong header, a missing "fmt " or "data" chunk, an unsupported format, inconsistent
// sizes, a chunk that runs past the end of the file or data that ends inside a sample frame.
// Writing goes through a temporary file beside the target, renamed into place once complete, so a
// failed write leaves any earlier file untouched.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Platform {

class WavFile {
public:
    enum class SampleFormat { Pcm8, Pcm16, Float32 };

    int channels = 1;
    int sampleRate = 44100;
    SampleFormat format = SampleFormat::Pcm16;
    std::vector<float> samples;

    // Sample frames: one sample per channel.
    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }

    static WavFile Read(const std::filesystem::path& path);
    static WavFile Parse(std::span<const std::uint8_t> bytes, const std::string& sourceName);

    // Throws ArgumentException for a channel count other than 1 or 2, a sample rate below 1, samples
    // that do not fill whole frames or data too large for the format; IOException when writing fails.
    std::vector<std::uint8_t> Encode() const;
    void Write(const std::filesystem::path& path) const;
};

}  // namespace Platform
