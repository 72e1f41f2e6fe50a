#include "sdk/core/internal/MaskedText.h"

#include "platform/lang/Utf16.h"

namespace Velmo::Ostrel::Core::Internal {

std::string MaskedText(std::string_view text) {
    constexpr std::size_t Shown = 4;
    if (Platform::Utf16::Length(text) <= 2 * Shown) return "***";
    const std::size_t head = Platform::Utf16::PrefixBytes(text, Shown);
    // The last four characters: what is left after all but four.
    const std::size_t tail = Platform::Utf16::PrefixBytes(text, Platform::Utf16::Length(text) - Shown);
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail));
}

}  // namespace Velmo::Ostrel::Core::Internal
