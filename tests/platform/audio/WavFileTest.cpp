/*
 * Writes sound files, reads them back and feeds damaged ones to the reader. Sound builds a WavFile
 * in memory, Encode and Write turn it into bytes or a file, and Parse and Read bring it back; the
 * damaging cases patch encoded bytes at fixed offsets, mostly with Put16 and Put32. Errors come in
 * two kinds: a sound without a valid shape throws ArgumentException, while a corrupt or
 * unreachable file throws IOException, for a corrupt one with its path and the reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace AudioTests {
namespace {

using Platform::WavFile;
using Format = WavFile::SampleFormat;
using Bytes = std::vector<std::uint8_t>;

class WavFileTest : public Testing::PlatformTest {
protected:
    std::filesystem::path PathOf(const std::string& name) const { return TempDir() / name; }
};

// Checks nothing, so a test can also build sounds that Encode has to refuse.
WavFile Sound(Format format, int channels, std::vector<float> samples, int sampleRate = 8000) {
    WavFile wav;
    wav.format = format;
    wav.channels = channels;
    wav.sampleRate = sampleRate;
    wav.samples = std::move(samples);
    return wav;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stores the low byte first, as WAV files want it, whatever the byte order of the machine: 0x1234
// becomes 34 12. The buffer must already reach past at + 1.
void Put16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = value & 0xff;
    bytes[at + 1] = value >> 8;
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xffff);
    Put16(bytes, at + 2, value >> 16);
}

TEST_F(WavFileTest, WhatIsWrittenReadsBack) {
    struct Case {
        std::string name;
        Format format;
        int channels;
        float tolerance;  // one step of the format
    };
    const std::vector<Case> cases = {
        {"8-bit mono", Format::Pcm8, 1, 1.0f / 127},
        {"8-bit stereo", Format::Pcm8, 2, 1.0f / 127},
        {"16-bit mono", Format::Pcm16, 1, 1.0f / 32767},
        {"16-bit stereo", Format::Pcm16, 2, 1.0f / 32767},
        {"float mono", Format::Float32, 1, 0},
        {"float stereo", Format::Float32, 2, 0},
    };
    // An odd number of 8-bit mono samples makes a data chunk of odd size, padded on disk.
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, -0.75f, 0.125f, 0.3f, -0.3f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mono takes nine samples and stereo all ten, because two channels need an even count.
        std::vector<float> written(samples.begin(), samples.end() - (c.channels == 1 ? 1 : 0));
        const auto path = PathOf(c.name + ".wav");
        Sound(c.format, c.channels, written, 22050).Write(path);
        const WavFile read = WavFile::Read(path);
        EXPECT_EQ(read.format, c.format);
        EXPECT_EQ(read.channels, c.channels);
        EXPECT_EQ(read.sampleRate, 22050);
        ASSERT_EQ(read.samples.size(), written.size());
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_NEAR(read.samples[i], written[i], c.tolerance) << "sample " << i;
        EXPECT_FALSE(std::filesystem::exists(PathOf(c.name + ".wav.tmp")));
    }
}

TEST_F(WavFileTest, PcmKeepsSamplesInRangeAndSilencesNaN) {
    // Values beyond full scale stop at 1 and -1 instead of wrapping round to the other sign, and
    // NaN, which has no integer value, becomes 0.
    Sound(Format::Pcm16, 1, {2.0f, -3.0f, std::nanf("")}).Write(PathOf("loud.wav"));
    const WavFile read = WavFile::Read(PathOf("loud.wav"));
    ASSERT_EQ(read.samples.size(), 3u);
    EXPECT_NEAR(read.samples[0], 1.0f, 1e-4);
    EXPECT_NEAR(read.samples[1], -1.0f, 1e-4);
    EXPECT_EQ(read.samples[2], 0.0f);
}

TEST_F(WavFileTest, ChunksBeforeAndBetweenAreSkippedWithTheirPadding) {
    const Bytes plain = Sound(Format::Pcm16, 1, {0.5f, -0.5f}).Encode();
    // RIFF header, then a 3-byte "LIST" chunk (padded to 4) before the format and data chunks.
    Bytes bytes(plain.begin(), plain.begin() + 12);
    // The size says 3 while four bytes follow, as chunks are padded to an even length. A reader
    // that moves on by 3 would take the padding byte for the start of the next chunk's name.
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.end(), list.begin(), list.end());
    bytes.insert(bytes.end(), plain.begin() + 12, plain.end());
    const WavFile read = WavFile::Parse(bytes, "listed.wav");
    ASSERT_EQ(read.samples.size(), 2u);
    EXPECT_NEAR(read.samples[0], 0.5f, 1e-4);
}

TEST_F(WavFileTest, CorruptFilesAreRefusedWithTheReason) {
    const Bytes valid = Sound(Format::Pcm16, 2, {0.1f, 0.2f, 0.3f, 0.4f}).Encode();  // data at 44, 8 bytes
    struct Case {
        std::string name;
        std::function<void(Bytes&)> damage;
        std::string reason;
    };
    // Offsets in the encoded file: format chunk name at 12, its size at 16, tag at 20, channels at
    // 22, sample rate at 24, block align at 32, bits at 34, data size at 40. A frame is 4 bytes
    // here, so a data size of 6 ends in the second one. The size 0xfffffff0 added to 44 in 32 bits
    // would wrap to 28 and seem to fit, so the bounds check has to hold against that.
    const std::vector<Case> cases = {
        {"empty", [](Bytes& b) { b.clear(); }, "shorter than the RIFF header"},
        {"not RIFF", [](Bytes& b) { b[3] = 'X'; }, "RIFF/WAVE header"},
        {"not WAVE", [](Bytes& b) { b[8] = 'A'; }, "RIFF/WAVE header"},
        {"cut inside the data", [](Bytes& b) { b.resize(b.size() - 1); }, "truncated"},
        {"cut after the format", [](Bytes& b) { b.resize(36); }, "no \"data\" chunk"},
        {"no format chunk", [](Bytes& b) { b[12] = 'x'; }, "no \"fmt \" chunk"},
        {"format chunk too short",
         [](Bytes& b) {
             // Shrinks the size and cuts the last 4 bytes of the chunk as well, so the data chunk
             // still follows directly and the short format is the one thing wrong.
             Put32(b, 16, 12);
             b.erase(b.begin() + 32, b.begin() + 36);
         },
         "fewer than 16"},
        {"compressed", [](Bytes& b) { Put16(b, 20, 2); }, "format tag 2 with 16 bits"},
        {"24-bit", [](Bytes& b) { Put16(b, 34, 24); }, "format tag 1 with 24 bits"},
        {"six channels", [](Bytes& b) { Put16(b, 22, 6); }, "6 channels"},
        {"no sample rate", [](Bytes& b) { Put32(b, 24, 0); }, "sample rate of 0"},
        {"wrong block align", [](Bytes& b) { Put16(b, 32, 3); }, "block align of 3"},
        {"data larger than the file", [](Bytes& b) { Put32(b, 40, 0xfffffff0u); }, "truncated"},
        {"data ends inside a frame", [](Bytes& b) { Put32(b, 40, 6); }, "inside a sample frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = valid;
        c.damage(bytes);
        const auto path = PathOf("bad.wav");
        WriteBytes(path, bytes);
        try {
            Platform::AudioClip::Load(path);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::IOException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(WavFileTest, AMissingFileIsAnIOError) {
    EXPECT_THROW(WavFile::Read(PathOf("absent.wav")), Platform::IOException);
}

TEST_F(WavFileTest, WhatCannotBeWrittenIsRefused) {
    // In turn: three channels, three samples that leave half a stereo frame, a sample rate of 0,
    // and a folder that Write does not create.
    EXPECT_THROW(Sound(Format::Pcm16, 3, {0, 0, 0}).Encode(), Platform::ArgumentException);
    EXPECT_THROW(Sound(Format::Pcm16, 2, {0, 0, 0}).Encode(), Platform::ArgumentException);
    EXPECT_THROW(Sound(Format::Pcm16, 1, {0}, 0).Encode(), Platform::ArgumentException);
    EXPECT_THROW(Sound(Format::Pcm16, 1, {0}).Write(PathOf("missing/folder/tone.wav")), Platform::IOException);
}

TEST_F(WavFileTest, AFailedWriteLeavesNoTemporaryFile) {
    const auto target = PathOf("occupied");
    std::filesystem::create_directories(target / "inside");  // a folder in the way cannot be replaced
    EXPECT_THROW(Sound(Format::Pcm16, 1, {0}).Write(target), Platform::IOException);
    // Neither the folder in the way nor its content may be touched by the failed write.
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("occupied.tmp")));
}

TEST_F(WavFileTest, AClipLoadedFromAFileKnowsItsShape) {
    std::vector<float> samples(2 * 4000, 0.25f);  // half a second of stereo at 8000 Hz
    Sound(Format::Pcm16, 2, samples).Write(PathOf("door_open.wav"));
    const auto clip = Platform::AudioClip::Load(PathOf("door_open.wav"));
    EXPECT_EQ(clip->Name(), "door_open");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    // Samples counts per channel: 8000 values in two channels make 4000, and at 8000 Hz that is
    // 0.5 s. GetData holds all 8000.
    EXPECT_EQ(clip->Samples(), 4000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->GetData().size(), samples.size());
}

}  // namespace
}  // namespace AudioTests
