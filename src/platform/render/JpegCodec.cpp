#include "platform/render/JpegCodec.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

// libjpeg's error manager with the jump target of the call in progress. The manager comes first
// so the pointer libjpeg hands back can be turned into the trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info) {
    ErrorTrap* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Level -1 is a warning about damaged data (a truncated file is one): treated as failure. Trace
// messages are dropped instead of printed.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) Fail(info);
}

void InstallTrap(ErrorTrap& trap) {
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = &Fail;
    trap.manager.emit_message = &OnMessage;
    trap.message[0] = '\0';
}

// Each method below calls setjmp before any libjpeg call and holds only plain values, so a jump
// back into it skips nothing; the destructor frees libjpeg's state on every way out.
class Decoder {
public:
    Decoder() {
        InstallTrap(_trap);
        _info.err = &_trap.manager;
    }
    ~Decoder() { jpeg_destroy_decompress(&_info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool ReadHeader(const std::uint8_t* data, std::size_t size, int* width, int* height) {
        if (setjmp(_trap.jump)) return false;
        jpeg_create_decompress(&_info);
        jpeg_mem_src(&_info, data, static_cast<unsigned long>(size));
        if (jpeg_read_header(&_info, TRUE) != JPEG_HEADER_OK) return false;
        if (_info.image_width > static_cast<JDIMENSION>(Texture2D::MaxSize) ||
            _info.image_height > static_cast<JDIMENSION>(Texture2D::MaxSize))
            return false;
        _info.out_color_space = JCS_EXT_RGBA;
        *width = static_cast<int>(_info.image_width);
        *height = static_cast<int>(_info.image_height);
        return true;
    }

    // pixels holds width × height of ReadHeader; filled bottom row first.
    bool ReadPixels(Color32* pixels, int width, int height) {
        if (setjmp(_trap.jump)) return false;
        jpeg_start_decompress(&_info);
        if (_info.output_width != static_cast<JDIMENSION>(width) ||
            _info.output_height != static_cast<JDIMENSION>(height) || _info.output_components != 4)
            return false;
        while (_info.output_scanline < _info.output_height) {
            std::size_t row = static_cast<std::size_t>(height - 1) - _info.output_scanline;
            JSAMPROW target = reinterpret_cast<JSAMPROW>(pixels + row * static_cast<std::size_t>(width));
            if (jpeg_read_scanlines(&_info, &target, 1) != 1) return false;
        }
        jpeg_finish_decompress(&_info);
        return true;
    }

private:
    ErrorTrap _trap;
    jpeg_decompress_struct _info{};
};

class Encoder {
public:
    Encoder() {
        InstallTrap(_trap);
        _info.err = &_trap.manager;
    }
    ~Encoder() {
        jpeg_destroy_compress(&_info);
        std::free(_output);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // pixels bottom row first.
    bool Encode(const Color32* pixels, int width, int height, int quality) {
        if (setjmp(_trap.jump)) return false;
        jpeg_create_compress(&_info);
        jpeg_mem_dest(&_info, &_output, &_outputSize);
        _info.image_width = static_cast<JDIMENSION>(width);
        _info.image_height = static_cast<JDIMENSION>(height);
        _info.input_components = 4;
        _info.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&_info);
        jpeg_set_quality(&_info, quality, TRUE);
        jpeg_start_compress(&_info, TRUE);
        while (_info.next_scanline < _info.image_height) {
            std::size_t row = static_cast<std::size_t>(height - 1) - _info.next_scanline;
            // libjpeg takes rows as writable but only reads them.
            Color32* rowStart = const_cast<Color32*>(pixels + row * static_cast<std::size_t>(width));
            JSAMPROW source = reinterpret_cast<JSAMPROW>(rowStart);
            jpeg_write_scanlines(&_info, &source, 1);
        }
        jpeg_finish_compress(&_info);
        return true;
    }

    std::span<const std::uint8_t> Output() const { return {_output, static_cast<std::size_t>(_outputSize)}; }
    const char* Message() const { return _trap.message; }

private:
    ErrorTrap _trap;
    jpeg_compress_struct _info{};
    unsigned char* _output = nullptr;
    unsigned long _outputSize = 0;
};

}  // namespace

bool JpegCodec::HasSignature(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::vector<std::uint8_t> JpegCodec::Encode(std::span<const Color32> pixels, int width, int height, int quality) {
    Encoder encoder;
    if (!encoder.Encode(pixels.data(), width, height, std::clamp(quality, 1, 100)))
        throw InvalidOperationException(fmt::format("JPEG encoding failed: {0}", encoder.Message()));
    std::span<const std::uint8_t> bytes = encoder.Output();
    return {bytes.begin(), bytes.end()};
}

bool JpegCodec::Decode(std::span<const std::uint8_t> data, DecodedImage& out) {
    if (!HasSignature(data)) return false;
    Decoder decoder;
    int width = 0;
    int height = 0;
    if (!decoder.ReadHeader(data.data(), data.size(), &width, &height)) return false;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!decoder.ReadPixels(pixels.data(), width, height)) return false;
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace Platform
