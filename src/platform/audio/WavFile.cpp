/*
 * Converts between the bytes of a WAV file and float samples. Reading runs from Read to Parse,
 * which finds the chunks, checks the format chunk and only then decodes the data, so each stage
 * relies on sizes the stage before has proved. Writing runs from Write to Encode, which checks the
 * object's fields, builds the whole file in memory and leaves only the disk work to Write. A
 * Refusal carries the source name through the parsing helpers so that their errors all read alike.
 */
#include "platform/audio/WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::size_t FmtChunkSize = 16;
// The RIFF header, the format chunk with its 8-byte chunk header, and the data chunk's header: 12
// + 8 + 16 + 8 = 44 bytes before the first sample.
constexpr std::size_t HeaderSize = 12 + 8 + FmtChunkSize + 8;

using Bytes = std::span<const std::uint8_t>;

// Little-endian: the bytes 0x44 0xAC give 0xAC44, which is 44100. There is no bounds check here or
// in U32, so callers make sure the bytes exist.
std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }

std::uint32_t U32(Bytes bytes, std::size_t at) {
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A chunk id as text for messages; a corrupt file may hold any bytes there.
std::string Tag(Bytes bytes, std::size_t at) {
    std::string tag;
    for (std::size_t i = at; i < at + 4; ++i) tag += (bytes[i] >= 0x20 && bytes[i] < 0x7f) ? char(bytes[i]) : '?';
    return tag;
}

int BitsOf(WavFile::SampleFormat format) {
    switch (format) {
        case WavFile::SampleFormat::Pcm8: return 8;
        case WavFile::SampleFormat::Pcm16: return 16;
        case WavFile::SampleFormat::Float32: return 32;
    }
    return 16;
}

// Builds the exception and leaves the throw to the caller. It holds a reference to the source
// name, so the string must outlive it.
class Refusal {
public:
    explicit Refusal(const std::string& source) : _source(source) {}
    IOException operator()(const std::string& fault) const {
        return IOException(fmt::format("{0}: not a readable WAV file: {1}", _source, fault));
    }

private:
    const std::string& _source;
};

// Views into the caller's bytes, not copies. An empty optional means the chunk was not found,
// which differs from a chunk of zero length.
struct Chunks {
    std::optional<Bytes> fmt;
    std::optional<Bytes> data;
};

Chunks FindChunks(Bytes bytes, const Refusal& refuse) {
    if (bytes.size() < 12) throw refuse(fmt::format("{0} bytes is shorter than the RIFF header", bytes.size()));
    if (Tag(bytes, 0) != "RIFF" || Tag(bytes, 8) != "WAVE") throw refuse("it does not start with a RIFF/WAVE header");
    Chunks chunks;
    std::size_t at = 12;
    // The position never passes the end, so this unsigned subtraction cannot wrap. Fewer than 8
    // bytes left cannot hold a chunk header and are ignored.
    while (bytes.size() - at >= 8) {
        const std::string id = Tag(bytes, at);
        const std::size_t size = U32(bytes, at + 4);
        at += 8;
        // Compared with what remains rather than by adding the size to the position, so a huge
        // declared size cannot overflow the sum.
        if (size > bytes.size() - at)
            throw refuse(fmt::format("the \"{0}\" chunk declares {1} bytes but only {2} remain (truncated)", id, size,
                                     bytes.size() - at));
        Bytes body = bytes.subspan(at, size);
        // The first chunk of each kind wins; later duplicates and chunks with other ids are
        // skipped.
        if (id == "fmt " && !chunks.fmt) chunks.fmt = body;
        if (id == "data" && !chunks.data) chunks.data = body;
        // A chunk of 5 bytes moves on by 6. The min accepts a last chunk whose pad byte is absent,
        // and keeps the position within the data.
        at += std::min(size + (size & 1), bytes.size() - at);  // chunks are padded to even sizes
    }
    if (!chunks.fmt) throw refuse("it has no \"fmt \" chunk");
    if (!chunks.data) throw refuse("it has no \"data\" chunk");
    return chunks;
}

WavFile::SampleFormat FormatOf(std::uint16_t tag, std::uint16_t bits, const Refusal& refuse) {
    if (tag == FormatPcm && bits == 8) return WavFile::SampleFormat::Pcm8;
    if (tag == FormatPcm && bits == 16) return WavFile::SampleFormat::Pcm16;
    if (tag == FormatFloat && bits == 32) return WavFile::SampleFormat::Float32;
    throw refuse(
        fmt::format("format tag {0} with {1} bits per sample is not supported "
                    "(8- or 16-bit PCM and 32-bit float are)",
                    tag, bits));
}

WavFile ReadFormat(Bytes fmtChunk, const Refusal& refuse) {
    // A longer chunk is accepted and its extra bytes are ignored; a shorter one would make the
    // fixed offsets below read past its end.
    if (fmtChunk.size() < FmtChunkSize)
        throw refuse(fmt::format("the \"fmt \" chunk has {0} bytes, fewer than {1}", fmtChunk.size(), FmtChunkSize));
    WavFile wav;
    wav.format = FormatOf(U16(fmtChunk, 0), U16(fmtChunk, 14), refuse);
    wav.channels = U16(fmtChunk, 2);
    if (wav.channels != 1 && wav.channels != 2)
        throw refuse(fmt::format("{0} channels; mono and stereo are supported", wav.channels));
    const std::uint32_t rate = U32(fmtChunk, 4);
    // The rate is stored as an int, so values above the int range are refused before the cast.
    if (rate == 0 || rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        throw refuse(fmt::format("a sample rate of {0}", rate));
    wav.sampleRate = static_cast<int>(rate);
    // Bytes for one sample of every channel: 16-bit stereo gives 2 * 16 / 8 = 4, which the file's
    // own block align must match.
    const int frameBytes = wav.channels * BitsOf(wav.format) / 8;
    if (U16(fmtChunk, 12) != frameBytes)
        throw refuse(fmt::format("a block align of {0} where {1} channel(s) of {2} bits need {3}", U16(fmtChunk, 12),
                                 wav.channels, BitsOf(wav.format), frameBytes));
    return wav;
}

float Decode(WavFile::SampleFormat format, Bytes data, std::size_t at) {
    switch (format) {
        // Unsigned with 128 as silence: 0 becomes -1, 128 becomes 0 and 255 becomes about 0.992.
        case WavFile::SampleFormat::Pcm8: return (static_cast<int>(data[at]) - 128) / 128.0f;
        // The cast to a signed type restores negative samples: 0x8000 is -32768, which becomes -1.
        case WavFile::SampleFormat::Pcm16: return static_cast<std::int16_t>(U16(data, at)) / 32768.0f;
        case WavFile::SampleFormat::Float32: return std::bit_cast<float>(U32(data, at));
    }
    return 0;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// NaN has no PCM value; silence is the safe reading of it.
float ClampForPcm(float sample) { return std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f); }

// PCM is scaled by 127 or 32767, not by the 128 or 32768 that Decode divides by, so that 1.0 still
// fits: in 8 bits it becomes 255, and -1.0 becomes 1. Float samples are written bit for bit,
// without clamping.
void Put(std::vector<std::uint8_t>& out, WavFile::SampleFormat format, float sample) {
    switch (format) {
        case WavFile::SampleFormat::Pcm8:
            out.push_back(static_cast<std::uint8_t>(std::lround(ClampForPcm(sample) * 127.0f) + 128));
            break;
        case WavFile::SampleFormat::Pcm16:
            PutU16(out,
                   static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(ClampForPcm(sample) * 32767.0f))));
            break;
        case WavFile::SampleFormat::Float32: PutU32(out, std::bit_cast<std::uint32_t>(sample)); break;
    }
}

}  // namespace

WavFile WavFile::Parse(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    const Refusal refuse(sourceName);
    const Chunks chunks = FindChunks(bytes, refuse);
    WavFile wav = ReadFormat(*chunks.fmt, refuse);
    const Bytes data = *chunks.data;
    const std::size_t sampleBytes = static_cast<std::size_t>(BitsOf(wav.format) / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(wav.channels);
    // Guarantees that the loop below reads whole samples and that each channel gets the same
    // number of them.
    if (data.size() % frameBytes != 0)
        throw refuse(fmt::format("the data ends inside a sample frame ({0} bytes, frames of {1}; truncated)",
                                 data.size(), frameBytes));
    // Counts the samples of all channels together: 8 bytes of 16-bit stereo are 4 samples in 2
    // frames.
    wav.samples.resize(data.size() / sampleBytes);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = Decode(wav.format, data, i * sampleBytes);
    return wav;
}

WavFile WavFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException(fmt::format("{0}: cannot open the WAV file: {1}", path.string(), std::strerror(errno)));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOException(fmt::format("{0}: cannot read the WAV file", path.string()));
    return Parse(bytes, path.string());
}

std::vector<std::uint8_t> WavFile::Encode() const {
    if (channels != 1 && channels != 2)
        throw ArgumentException(fmt::format("A WAV file is written with 1 or 2 channels, not {0}.", channels));
    if (sampleRate < 1) throw ArgumentException(fmt::format("A sample rate of {0} cannot be written.", sampleRate));
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw ArgumentException(
            fmt::format("{0} samples do not fill whole frames of {1} channels.", samples.size(), channels));
    const std::uint32_t sampleBytes = static_cast<std::uint32_t>(BitsOf(format) / 8);
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(samples.size()) * sampleBytes;
    // Only 8-bit mono with an odd number of samples needs the pad byte, since its data size is
    // odd.
    const std::uint32_t pad = dataBytes & 1;
    // The RIFF size field leaves out its own tag and size, hence the 8 taken off. The sum is done
    // in 64 bits so that it can be compared with the 32-bit limit before any cast.
    if (dataBytes + pad + HeaderSize - 8 > std::numeric_limits<std::uint32_t>::max())
        throw ArgumentException(fmt::format("{0} bytes of samples do not fit in a WAV file.", dataBytes));
    const std::uint32_t frameBytes = sampleBytes * static_cast<std::uint32_t>(channels);

    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + dataBytes + pad);
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(HeaderSize - 8 + dataBytes + pad));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, FmtChunkSize);
    PutU16(out, format == SampleFormat::Float32 ? FormatFloat : FormatPcm);
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * frameBytes);
    PutU16(out, frameBytes);
    PutU16(out, sampleBytes * 8);
    PutTag(out, "data");
    // The data size leaves out the pad byte, while the RIFF size counts it: 3 samples of 8-bit
    // mono give 3 here and 36 + 3 + 1 = 40 there.
    PutU32(out, static_cast<std::uint32_t>(dataBytes));
    for (float sample : samples) Put(out, format, sample);
    if (pad) out.push_back(0);
    return out;
}

void WavFile::Write(const std::filesystem::path& path) const {
    // Encoding comes first, so invalid fields throw before any file is created.
    const std::vector<std::uint8_t> bytes = Encode();
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw IOException(fmt::format("{0}: cannot write the WAV file: {1}", path.string(), std::strerror(errno)));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, because buffered bytes may fail to reach the disk only when
        // they are flushed here.
        out.close();
        if (!out) {
            // The error_code overload does not throw for a failed removal, so the exception below
            // still reports the real fault.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw IOException(fmt::format("{0}: writing the WAV file failed", path.string()));
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw IOException(fmt::format("{0}: cannot put the WAV file in place: {1}", path.string(), error.message()));
    }
}

}  // namespace Platform
