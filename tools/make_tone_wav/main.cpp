// make_tone_wav FREQUENCY SECONDS SAMPLE_RATE FILE
//
// Writes a mono 16-bit sine tone at half of full scale. Exit status 0 on success, 2 for bad
// arguments, 1 when the file cannot be written.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <optional>
#include <string_view>

#include "platform/audio/WavFile.h"

namespace {

constexpr double Amplitude = 0.5;
// Shipped clips are short; a longer request is much more likely a typo than a wish.
constexpr double MaxSeconds = 3600;

// The text must be a number from end to end: from_chars stops at the first character it cannot
// use, so "440Hz" leaves end short of the text's end and gives nothing, as do empty text and a
// value out of T's range.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "make_tone_wav: %s\n"
                 "usage: make_tone_wav FREQUENCY SECONDS SAMPLE_RATE FILE\n"
                 "  FREQUENCY   Hz, above 0 and below half the sample rate\n"
                 "  SECONDS     length, above 0 and at most 3600\n"
                 "  SAMPLE_RATE samples per second, a whole number above 0\n",
                 problem);
    return 2;
}

Platform::WavFile Tone(double frequency, double seconds, int sampleRate) {
    Platform::WavFile wav;
    wav.channels = 1;
    wav.sampleRate = sampleRate;
    wav.format = Platform::WavFile::SampleFormat::Pcm16;
    // Rounds to the nearest whole frame, halves upward: 0.5 s at 11025 is 5512.5 and gives 5513
    // frames. A length under half a frame gives no samples at all.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    wav.samples.resize(frames);
    // Each phase comes from the index, not from a running sum, so rounding errors do not build up
    // over a long tone.
    for (std::size_t i = 0; i < frames; ++i)
        wav.samples[i] = static_cast<float>(Amplitude * std::sin(2 * std::numbers::pi * frequency * i / sampleRate));
    return wav;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Usage("expected four arguments");
    const auto frequency = ParseNumber<double>(argv[1]);
    const auto seconds = ParseNumber<double>(argv[2]);
    const auto sampleRate = ParseNumber<int>(argv[3]);
    // Checked first, because the frequency's limit below reads *sampleRate.
    if (!sampleRate || *sampleRate <= 0) return Usage("the sample rate is not a whole number above 0");
    // from_chars reads "nan" as a double, and comparisons with it are false. The negated form
    // therefore rejects it, where "<= 0" would let it through. Dividing by 2.0 keeps the half of
    // an odd rate: 11025 allows anything below 5512.5.
    if (!frequency || !(*frequency > 0) || !(*frequency < *sampleRate / 2.0))
        return Usage("the frequency is not above 0 and below half the sample rate");
    if (!seconds || !(*seconds > 0) || !(*seconds <= MaxSeconds))
        return Usage("the length is not a number of seconds above 0 and at most 3600");
    try {
        Tone(*frequency, *seconds, *sampleRate).Write(argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_tone_wav: %s\n", error.what());
        return 1;
    }
    return 0;
}
