#include "platform/lang/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/lang/GuidText.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {
// Fills the buffer from the kernel's random source; a signal may cut a read short.
void FillRandom(std::uint8_t* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t read = getrandom(buffer + filled, size - filled, 0);
        if (read < 0) {
            if (errno == EINTR) continue;
            throw IOException(std::string("The system's random source failed: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(read);
    }
}
}  // namespace

Guid Guid::NewGuid() {
    Bytes bytes;
    FillRandom(bytes.data(), bytes.size());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

GuidText ToText(const Guid& guid) {
    static constexpr char Digits[] = "0123456789abcdef";
    GuidText text{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < guid.TextOrderBytes().size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = Digits[guid.TextOrderBytes()[i] >> 4];
        text[at++] = Digits[guid.TextOrderBytes()[i] & 0x0F];
    }
    return text;
}

std::string Guid::ToString() const {
    const GuidText text = ToText(*this);
    return std::string(text.data(), text.size());
}

}  // namespace Platform
