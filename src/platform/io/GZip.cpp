/*
 * Drives zlib's streaming calls over data held wholly in memory. Both directions feed the input in
 * chunks that fit zlib's 32-bit counters, collect the output in a growing string, and release the
 * zlib state before they return or report a failure.
 */
#include "platform/io/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {

// zlib's window bits for the gzip wrapper.
constexpr int GzipWindowBits = 15 + 16;
// Growth step of the compressed output and size of the decompression buffer.
constexpr std::size_t Piece = 64 * 1024;

[[noreturn]] void Fail(std::string_view what, const z_stream& stream, int code) {
    const char* reason = stream.msg ? stream.msg : zError(code);
    throw InvalidDataException(std::string(what) + ": " + reason);
}

// zlib's input pointer may be declared without const; the cast serves that type, and zlib only
// reads through it.
Bytef* In(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

// zlib counts in 32 bits: one call sees at most this much input.
uInt Chunk(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max()));
}

}  // namespace

bool GZip::HasMagic(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::string GZip::Compress(std::string_view bytes, int level) {
    z_stream stream{};
    int code = deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) Fail("gzip compression could not start", stream, code);
    std::string out;
    // deflateBound gives a worst-case size, so the output normally fits without growing; the
    // string is cut to the real length at the end.
    out.resize(deflateBound(
        &stream, static_cast<uLong>(std::min<std::size_t>(bytes.size(), std::numeric_limits<uLong>::max()))));
    stream.next_in = In(bytes);
    std::size_t inputLeft = bytes.size();
    std::size_t produced = 0;
    do {
        stream.avail_in = Chunk(inputLeft);
        inputLeft -= stream.avail_in;
        // Taken after the subtraction, so the last chunk carries Z_FINISH. Empty input still
        // passes once and yields a complete, empty member.
        const int flush = inputLeft == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (produced == out.size()) out.resize(out.size() + Piece);
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
            stream.avail_out = Chunk(out.size() - produced);
            const uInt room = stream.avail_out;
            code = deflate(&stream, flush);
            // The next call must continue where this one stopped, so the count is kept as an
            // offset: the resize above may move the string's memory.
            produced += room - stream.avail_out;
        } while (stream.avail_out == 0 || (flush == Z_FINISH && code == Z_OK));
    } while (inputLeft > 0);
    deflateEnd(&stream);
    if (code != Z_STREAM_END) Fail("gzip compression failed", stream, code);
    out.resize(produced);
    return out;
}

std::string GZip::Decompress(std::string_view gzip) {
    z_stream stream{};
    int code = inflateInit2(&stream, GzipWindowBits);
    if (code != Z_OK) Fail("gzip data could not be read", stream, code);
    std::string out;
    std::array<char, Piece> buffer;
    stream.next_in = In(gzip);
    std::size_t inputLeft = gzip.size();
    do {
        // Refilled only once used up, since inflate may stop on a full buffer with input left. Of
        // 5 GiB, the first chunk is 4,294,967,295 bytes and the second 1,073,741,825.
        if (stream.avail_in == 0) {
            stream.avail_in = Chunk(inputLeft);
            inputLeft -= stream.avail_in;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer.data(), buffer.size() - stream.avail_out);
        // No progress and no input left before the end of the member means truncation; empty input
        // ends here too. Z_BUF_ERROR is otherwise not fatal.
        if (code == Z_BUF_ERROR && stream.avail_in == 0 && inputLeft == 0) {
            inflateEnd(&stream);
            throw InvalidDataException("gzip data is cut short");
        }
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
            // The copy keeps the message pointer for Fail, which does not return, so the state
            // must be released first.
            const z_stream failed = stream;
            inflateEnd(&stream);
            Fail("gzip data is damaged", failed, code);
        }
    } while (code != Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

}  // namespace Platform::IO
